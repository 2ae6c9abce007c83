# Writes OUTPUT, a C++ source defining verdan::NAME, a std::string_view of
# the bytes of INPUT: files of the repository built into the program.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Made by cmake/EmbedText.cmake from ${INPUT}\n"
  "#include <string_view>\n"
  "namespace verdan {\n"
  "namespace {\nconst char kBytes[] = {${bytes} '\\0'};\n}\n"
  "extern const std::string_view ${NAME}(kBytes, sizeof kBytes - 1);\n"
  "}  // namespace verdan\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
