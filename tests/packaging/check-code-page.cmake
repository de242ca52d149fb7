# cmake -DNAME=TEXT -P check-code-page.cmake: the configuration's check of a name that the MSIs
# carry (packaging/windows/CodePage.cmake), on TEXT as the maker's name.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/windows/CodePage.cmake)
set(TRIVELL_MAKER "${NAME}")
trivell_check_code_page(TRIVELL_MAKER)
message(STATUS "${NAME}: written in code page 1252")
