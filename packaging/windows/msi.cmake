# Run by cpack's External generator on the staged install: builds the two MSIs from trivell.wxs
# with wixl, gives them a fixed time and a package code drawn from their contents, and signs them.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
set(version ${CPACK_PACKAGE_VERSION})
set(epoch ${CPACK_TRIVELL_SOURCE_DATE_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()
# wixl and msibuild write the time they run into the package's summary: they run at the epoch.
execute_process(COMMAND date -u -d @${epoch} "+%Y-%m-%d %H:%M:%S" OUTPUT_VARIABLE when
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(at_epoch ${CMAKE_COMMAND} -E env TZ=UTC ${CPACK_TRIVELL_FAKETIME} -f "${when}")

file(GLOB_RECURSE files LIST_DIRECTORIES false ${staged}/*)
list(SORT files)
set(contents "")
foreach(file IN LISTS files)
  file(SHA256 ${file} hash)
  file(RELATIVE_PATH name ${staged} ${file})
  string(APPEND contents "${name} ${hash}\n")
endforeach()

# wixl looks for the files it packs beside the .wxs, by relative names only.
set(work ${CPACK_TOPLEVEL_DIRECTORY})
configure_file(${CPACK_TRIVELL_WXS} ${work}/trivell.wxs COPYONLY)
configure_file(${CPACK_TRIVELL_ICON} ${work}/trivell.ico COPYONLY)
configure_file(${CPACK_TRIVELL_MSI_CHECKS} ${work}/trivell-msi-checks.dll COPYONLY)
file(RELATIVE_PATH staged_name ${work} ${staged})

set(CPACK_EXTERNAL_BUILT_PACKAGES "")
foreach(scope IN ITEMS perMachine perUser)
  if(scope STREQUAL perMachine)
    set(upgrade_code ${CPACK_TRIVELL_UPGRADE_CODE_MACHINE})
    set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
  else()
    set(upgrade_code ${CPACK_TRIVELL_UPGRADE_CODE_USER})
    set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}-user.msi)
  endif()
  # Windows Installer's codes: one product code per version, one package code per package, the
  # component codes fixed for each scope.
  string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${version}" TYPE SHA1 UPPER)
  string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${version}\n${contents}"
         TYPE SHA1 UPPER)
  string(UUID program_component NAMESPACE ${upgrade_code} NAME "component Program" TYPE SHA1 UPPER)
  string(UUID licence_component NAMESPACE ${upgrade_code} NAME "component Licence" TYPE SHA1 UPPER)
  string(UUID folder_component NAMESPACE ${upgrade_code} NAME "component Folder" TYPE SHA1 UPPER)
  execute_process(
    COMMAND ${at_epoch} ${CPACK_TRIVELL_WIXL} -a x64 -o ${msi}
            -D Scope=${scope} -D Version=${version} -D ProductCode=${product_code}
            -D UpgradeCode=${upgrade_code} -D ProgramComponent=${program_component}
            -D LicenceComponent=${licence_component} -D FolderComponent=${folder_component}
            -D "Title=${CPACK_TRIVELL_TITLE}"
            -D "Maker=${CPACK_TRIVELL_MAKER}" -D "Copyright=${CPACK_TRIVELL_COPYRIGHT}"
            -D "Homepage=${CPACK_TRIVELL_HOMEPAGE}" -D "AppId=${CPACK_TRIVELL_APP_ID}"
            -D Staged=${staged_name} ${work}/trivell.wxs
    COMMAND_ERROR_IS_FATAL ANY)
  # wixl 0.101 writes no file versions, and Windows Installer would treat trivell.exe as a data
  # file, compared by its hash: it gets the version that its resources hold, and no hash.
  execute_process(
    COMMAND ${at_epoch} ${CPACK_TRIVELL_MSIBUILD} ${msi}
            -q "UPDATE `File` SET `Version` = '${CPACK_TRIVELL_PROGRAM_VERSION}' WHERE `File` = 'trivell.exe'"
            -q "DELETE FROM `MsiFileHash` WHERE `File_` = 'trivell.exe'"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND ${at_epoch} ${CPACK_TRIVELL_MSIBUILD} ${msi} -s "${CPACK_TRIVELL_TITLE} ${version}"
            "${CPACK_TRIVELL_MAKER}" "x64;1033" "{${package_code}}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_TRIVELL_SIGN} ${msi} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
endforeach()
