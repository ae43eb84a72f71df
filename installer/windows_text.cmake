# Writes a text file as Windows programs expect it: CR LF line ends. With UNWRAP, the lines of each
# paragraph are joined into one, so a control that wraps by itself (the licence page) does not
# break lines a second time at the source's own width.
#   cmake -DINPUT=file -DOUTPUT=file [-DUNWRAP=ON] -P windows_text.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
if(UNWRAP)
  # A match takes the character after the break, so a one-character line needs another pass.
  set(before "")
  while(NOT before STREQUAL text)
    set(before "${text}")
    string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" text "${text}")
  endwhile()
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
