/*
 * Holds a lock file through an open, locked handle kept in `m_file`. `acquire` opens the file,
 * locks it and only then writes the process id, so a program that finds the lock taken leaves the
 * holder's id alone. `keep_hold` goes through `acquire` again when the path no longer names the
 * held file, and the destructor gives the lock up.
 */
#include "session/instance_lock.hpp"

#include "platform/process.hpp"

#include <charconv>
#include <string_view>

namespace vardex {

namespace {

// Wants a positive number and nothing else before the first line end: "4312\n" gives 4312, while
// an empty file, "12x" or "-5" gives 0, which stands for unknown.
std::int64_t read_holder(const platform::OpenFile& file) {
    const std::string text = platform::read_start(file, 32);
    std::string_view digits(text);
    digits = digits.substr(0, digits.find('\n'));
    std::int64_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

} // namespace

InstanceLockResult InstanceLock::acquire(const std::filesystem::path& lock_file) {
    using Status = platform::OpenedFile::Status;
    InstanceLockResult result;
    platform::OpenedFile opened = platform::open_no_follow(lock_file);
    switch (opened.status) {
    case Status::ok:
        break;
    case Status::link:
        result.outcome = InstanceLockResult::Outcome::link;
        result.message = lock_file.string() + ": a symbolic link; it is not followed";
        return result;
    case Status::failed:
        // The outcome stays `failed`, its default, so only the message is filled in.
        result.message = lock_file.string() + ": " + opened.error.message();
        return result;
    case Status::not_regular:
        result.message = lock_file.string() + ": not a plain file";
        return result;
    }
    std::error_code error;
    switch (platform::lock_file(opened.file, error)) {
    case platform::LockStatus::locked:
        break;
    case platform::LockStatus::held_elsewhere:
        result.outcome = InstanceLockResult::Outcome::held_elsewhere;
        result.holder = read_holder(opened.file);
        result.message = lock_file.string() + ": held by process " +
                         (result.holder != 0 ? std::to_string(result.holder) : std::string("(unknown)"));
        return result;
    case platform::LockStatus::failed:
        result.message = lock_file.string() + ": " + error.message();
        return result;
    }
    // The holder's id; a failure to write it leaves the lock held all the same.
    [[maybe_unused]] const bool noted =
        platform::replace_contents(opened.file, std::to_string(platform::process_id()) + "\n");
    result.outcome = InstanceLockResult::Outcome::acquired;
    // std::make_unique cannot reach the private constructor.
    result.lock.reset(new InstanceLock(std::move(opened.file), lock_file));
    return result;
}

bool InstanceLock::keep_hold(std::string& message) {
    if (platform::names_file(m_path, m_file)) {
        return true;
    }
    // Removed or replaced: a file of someone else at the name stays as it is unless it can be
    // locked, that is unless no program holds it.
    InstanceLockResult again = acquire(m_path);
    if (again.outcome != InstanceLockResult::Outcome::acquired) {
        message = again.message;
        return false;
    }
    // The old lock goes only once the new one is held; on the failure above `m_file` is left as it
    // was, so a later call can try again. After the move `again.lock` must have no open file, or
    // its destructor would release the lock just taken.
    platform::unlock_file(m_file);
    m_file = std::move(again.lock->m_file);
    return true;
}

InstanceLock::~InstanceLock() {
    if (m_file.is_open()) {
        platform::unlock_file(m_file);
    }
}

} // namespace vardex
