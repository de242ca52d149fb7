# Run by cpack on the staged tree before it is packed: lists the files that the NSIS installer
# installs, relative to the installation folder, for its check that none of them is in use before
# it replaces or deletes any (NSIS.template.in). Beside the staged tree, not in it.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
     ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
set(nsh "; The files that the package installs: PACKAGE_FILES CHECK inserts CHECK on each name.\n")
string(APPEND nsh "!macro PACKAGE_FILES CHECK\n")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" name ${file})
  string(APPEND nsh "    !insertmacro \${CHECK} \"${name}\"\n")
endforeach()
string(APPEND nsh "!macroend\n")
file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/package-files.nsh "${nsh}")
