#!/usr/bin/env bash
# Fails when the core includes an operating system's header or asks which system it is built for:
# the core is standard library only, and what it needs of the system it asks of src/platform.
set -euo pipefail
cd "$(dirname "$0")/.."
headers='unistd|fcntl|sys/[^>"]*|windows|winbase|winsock2?|ws2tcpip|io|direct|dirent|pwd|grp|poll|termios|pthread|signal|dlfcn|arpa/[^>"]*|netinet/[^>"]*|netdb'
found=0
if grep -rniE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)\.h[>\"]" src/core; then
  found=1
fi
if grep -rnE '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*\b(_WIN32|_WIN64|__linux__|__unix__|__APPLE__|Q_OS_[A-Z]+)\b' src/core; then
  found=1
fi
if [ "$found" -ne 0 ]; then
  echo "src/core must stay standard library only: move the system call behind src/platform" >&2
  exit 1
fi
