# Run by CPack on the staged tree before it is packed: what Debian wants of a package but a plain
# `cmake --install` should not do. Man pages are compressed (gzip -9n: no name or time stamp, so the same
# sources give the same package) and the copyright and changelog go to the package's doc folder.

set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${usr})
  message(FATAL_ERROR "No staged tree at ${usr}")
endif()

function(gzipInPlace file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

file(GLOB_RECURSE manPages LIST_DIRECTORIES false ${usr}/share/man/*)
foreach(page IN LISTS manPages)
  if(NOT page MATCHES "\\.gz$")
    gzipInPlace(${page})
  endif()
endforeach()

set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})
file(COPY ${CPACK_QUILLANE_DEBIAN_DIR}/copyright ${CPACK_QUILLANE_DEBIAN_DIR}/changelog DESTINATION ${doc}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
gzipInPlace(${doc}/changelog)

# Folders as dpkg wants them whatever the umask of the build: the install steps create them with it.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${usr}/*)
foreach(entry IN LISTS entries ITEMS ${usr})
  if(IS_DIRECTORY ${entry})
    file(CHMOD ${entry} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                              WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
