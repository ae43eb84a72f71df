# Runs zonescape-cli once and checks its exit status and output.
#   CLI          path of the binary
#   EMULATOR     command to run it with (wine64 for Windows builds), may be empty
#   ARGS         arguments separated by '|'
#   EXPECT_RC    the exit status wanted
#   STDOUT_REGEX / STDERR_REGEX   patterns the streams must match in full (optional)
#   STDOUT_TO    a file standard output goes to instead (/dev/full: a full disk)
#   CLOSED_PIPE  ON: standard output is a pipe whose reader has gone
string(REPLACE "|" ";" arg_list "${ARGS}")
if(DEFINED STDOUT_TO)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${arg_list}
    RESULT_VARIABLE rc OUTPUT_FILE ${STDOUT_TO} ERROR_VARIABLE err)
  set(out "")
elseif(CLOSED_PIPE)
  # The reader exits at once without reading; the writer's status is the first of the results.
  execute_process(COMMAND ${EMULATOR} ${CLI} ${arg_list} COMMAND ${CMAKE_COMMAND} -E true
    RESULTS_VARIABLE results ERROR_VARIABLE err)
  list(GET results 0 rc)
  set(out "")
else()
  execute_process(COMMAND ${EMULATOR} ${CLI} ${arg_list}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
# Windows consoles end lines with CR LF.
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, wanted ${EXPECT_RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED STDOUT_REGEX AND NOT out MATCHES "^${STDOUT_REGEX}$")
  message(FATAL_ERROR "stdout does not match ${STDOUT_REGEX}:\n${out}")
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "^${STDERR_REGEX}$")
  message(FATAL_ERROR "stderr does not match ${STDERR_REGEX}:\n${err}")
endif()
