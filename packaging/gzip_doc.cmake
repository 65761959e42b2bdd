# Writes OUTPUT, the gzip -9n of INPUT; with SCDOC, of the manual page scdoc makes from INPUT,
# dated DATE whatever the day of the build (the page then stays the same from build to build).
#   cmake [-DSCDOC=scdoc -DDATE=YYYY-MM-DD] -DINPUT=file -DOUTPUT=file.gz -P gzip_doc.cmake
set(plain ${OUTPUT}.plain)
if(SCDOC)
  execute_process(COMMAND date -u -d "${DATE}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  execute_process(COMMAND ${SCDOC} INPUT_FILE ${INPUT} OUTPUT_FILE ${plain} COMMAND_ERROR_IS_FATAL ANY)
else()
  configure_file(${INPUT} ${plain} COPYONLY)
endif()
execute_process(COMMAND gzip -9n -c ${plain} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${plain})
