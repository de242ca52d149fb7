# Run by pack.cmake once the last package, the zip, is made: writes the winget manifest (schema
# 1.6.0: its version, default locale and installer files) and the Scoop manifest of this
# version's downloads into manifests/ beside them, when this run of cpack made all of them
# (TRIVELL_PACKED_RECORD); else it removes manifests/, which would describe other downloads.
# Each download's address is its name under CPACK_TRIVELL_DOWNLOAD_URL, its checksum is the
# file's; the MSIs' product and upgrade codes are read from the packages, and the NSIS
# installer's product code is the name of its uninstall key, the application id.
set(downloads ${CPACK_OUTPUT_FILE_PREFIX})
set(name ${CPACK_PACKAGE_FILE_NAME})
set(exe ${downloads}/${name}.exe)
set(msi ${downloads}/${name}.msi)
set(user_msi ${downloads}/${name}-user.msi)
list(FILTER CPACK_PACKAGE_FILES INCLUDE REGEX "\\.zip$")
set(zip ${CPACK_PACKAGE_FILES})
file(STRINGS ${TRIVELL_PACKED_RECORD} packed)
foreach(package IN ITEMS ${exe} ${msi} ${user_msi} ${zip})
  get_filename_component(file ${package} NAME)
  if(NOT file IN_LIST packed OR NOT EXISTS ${package})
    file(REMOVE_RECURSE ${downloads}/manifests)
    message(STATUS "No manifests: ${file} was not packed by this run")
    return()
  endif()
endforeach()

function(yaml_quote out value)
  string(REPLACE "'" "''" value "${value}")
  set(${out} "'${value}'" PARENT_SCOPE)
endfunction()
function(json_quote out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
# "{GUID}" of a property of an MSI.
function(msi_property out package property)
  execute_process(COMMAND ${CPACK_TRIVELL_MSIINFO} export ${package} Property
                  OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  if(NOT table MATCHES "\n${property}\t([^\r\n]+)")
    message(FATAL_ERROR "${package} has no ${property}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

set(title ${CPACK_TRIVELL_TITLE})
set(version ${CPACK_PACKAGE_VERSION})
set(winget_id ${CPACK_TRIVELL_WINGET_ID})
set(release_date ${CPACK_TRIVELL_RELEASE_DATE})
string(REGEX REPLACE "/+$" "" address "${CPACK_TRIVELL_DOWNLOAD_URL}")
foreach(package IN ITEMS exe msi user_msi zip)
  get_filename_component(file ${${package}} NAME)
  yaml_quote(yaml_${package}_url "${address}/${file}")
  json_quote(json_${package}_url "${address}/${file}")
  file(SHA256 ${${package}} ${package}_sha256)
endforeach()
msi_property(msi_product_code ${msi} ProductCode)
msi_property(msi_upgrade_code ${msi} UpgradeCode)
msi_property(user_msi_product_code ${user_msi} ProductCode)
msi_property(user_msi_upgrade_code ${user_msi} UpgradeCode)

# NSIS.template.in names its uninstall key by the application id.
yaml_quote(yaml_nsis_product_code "${CPACK_TRIVELL_APP_ID}")

foreach(field IN ITEMS title maker author homepage copyright summary)
  string(TOUPPER ${field} upper)
  set(value "${CPACK_TRIVELL_${upper}}")
  yaml_quote(yaml_${field} "${value}")
  json_quote(json_${field} "${value}")
endforeach()
string(TOLOWER "${title}" moniker)
yaml_quote(yaml_moniker "${moniker}")
json_quote(json_comment "The Scoop manifest of ${title} ${version}, written by the build (packaging/windows/manifests.cmake).")
json_quote(json_zip_folder "${name}")
json_quote(json_program "bin\\trivell.exe")

set(templates ${CMAKE_CURRENT_LIST_DIR}/manifests)
file(REMOVE_RECURSE ${downloads}/manifests)
configure_file(${templates}/winget.version.yaml.in ${downloads}/manifests/winget/${winget_id}.yaml @ONLY)
configure_file(${templates}/winget.locale.yaml.in
               ${downloads}/manifests/winget/${winget_id}.locale.en-US.yaml @ONLY)
configure_file(${templates}/winget.installer.yaml.in
               ${downloads}/manifests/winget/${winget_id}.installer.yaml @ONLY)
configure_file(${templates}/scoop.json.in ${downloads}/manifests/scoop/${moniker}.json @ONLY)
message(STATUS "- manifests: ${downloads}/manifests/winget, ${downloads}/manifests/scoop")
