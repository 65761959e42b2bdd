# The suites a Windows build leaves out, each with the reason: what they test is POSIX by its
# nature, or they drive it through POSIX calls (fork, FIFOs, devices, rlimits, the Hamlib daemons
# as child processes) that have no Windows form. Every other suite runs on Windows (under Wine in
# scripts/windows.sh).
set(vardex_windows_left_out
  # tests/core
  atomic_save_kill_test      "forks a child and kills it with SIGKILL while it saves"
  bad_files_test             "reads FIFOs, /dev/zero and other device nodes"
  save_failure_test          "fills a file to a size limit (RLIMIT_FSIZE) and writes to /dev/full"
  # tests/platform
  file_kind_test             "makes symbolic links, a FIFO and opens /dev/null"
  # tests/session
  instance_lock_test         "holds the lock in a forked child"
  keep_aside_test            "writes the store from a forked child"
  session_store_attack_test  "symbolic links and FIFOs in TEMP, attackers in forked children"
  session_store_failure_test "a full disk through RLIMIT_FSIZE in a forked child"
  session_store_kill_test    "forks the writer and kills it with SIGKILL"
  session_store_test         "a second writer in a forked child"
  # tests/cli
  bad_input_cli_test         "FIFOs, /dev/zero and /dev/stdin through the shell"
  # tests/station
  hamlib_devices_test        "starts rigctld and rotctld as forked children and stops them by signal"
  station_worker_test        "starts the Hamlib daemons as forked children"
  test_processes_test        "the fork-based child processes of the tests themselves"
  # tests/gui
  bad_files_gui_test         "FIFOs and a reader held up by SIGALRM"
  file_valasztas_test        "watches the folder with inotify and makes FIFOs and sockets"
  load_kill_test             "forks the program and kills it while it loads"
  import_kill_test           "forks the program and kills it while it imports"
  session_folder_test        "FIFOs and symbolic links in the session's folder"
  session_test               "a full disk through RLIMIT_FSIZE"
  station_test               "starts rigctld and rotctld as forked children"
)

# The suites only a Windows build has: they test through Windows calls what a suite above tests
# through POSIX ones.
set(vardex_windows_only
  session_store_terminate_test # session_store_kill_test, with CreateProcessW and TerminateProcess
)

# Sets `out` to true when the suite `name` is left out of this build.
function(vardex_left_out name out)
  set(left_out FALSE)
  if(WIN32)
    list(FIND vardex_windows_left_out ${name} at)
  else()
    list(FIND vardex_windows_only ${name} at)
  endif()
  if(NOT at EQUAL -1)
    set(left_out TRUE)
  endif()
  set(${out} ${left_out} PARENT_SCOPE)
endfunction()

# Single cases of suites that otherwise run on Windows, each with the reason: a GoogleTest filter.
set(vardex_windows_left_out_cases
  app_paths_test "WorkingFolders.FirstStartCopiesTheBundledListOnlyWhereNoneStands"
      "puts a dangling symbolic link where the DXCC list goes"
  qrb_cli_test "UsersDxccList.*"
      "puts the user's list under HOME, which is not the root folder on Windows (C:\\Vardex)"
)

# A GoogleTest suite; where the results go to VARDEX_TEST_RESULTS_DIR (the Windows stage), each
# suite writes its report there, and a Windows build leaves out the cases listed above.
function(vardex_add_gtest name)
  set(args)
  if(VARDEX_TEST_RESULTS_DIR)
    list(APPEND args --gtest_output=xml:${VARDEX_TEST_DRIVE}${VARDEX_TEST_RESULTS_DIR}/${name}.xml)
  endif()
  if(WIN32)
    set(filter)
    list(LENGTH vardex_windows_left_out_cases count)
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(at RANGE 0 ${last} 3)
        list(GET vardex_windows_left_out_cases ${at} suite)
        if(suite STREQUAL name)
          math(EXPR case_at "${at} + 1")
          list(GET vardex_windows_left_out_cases ${case_at} case)
          list(APPEND filter ${case})
        endif()
      endforeach()
    endif()
    if(filter)
      list(JOIN filter ":" filter)
      list(APPEND args --gtest_filter=-${filter})
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${name} ${args})
endfunction()
