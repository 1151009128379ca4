# quillane_add_client_library(NAME name [HTTP_BUILT_IN] [COMPILE_OPTIONS option ...])
# The transfer client as a static library: the one recipe for the app's client, the copy the tests build with
# another version number, and the fuzzers' copy built with their instrumentation. No Qt here.
# Its libcurl calls are in the HTTP module (service/httpmodule.h), a library of its own that the client opens
# on its first send, so that a program starts without libcurl; HTTP_BUILT_IN (and QUILLANE_HTTP_MODULE off,
# the default where there is no such start-up to save) compiles it into the client instead.
# Its public face is include/ (the client, its errors, networking start-up); everything else is private and
# named from src/, "client/pipeline/chunk.h".
set(QUILLANE_CLIENT_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/client)
cmake_path(NORMAL_PATH QUILLANE_CLIENT_DIR)
include(GNUInstallDirs)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(httpModuleDefault ON)
else()
  set(httpModuleDefault OFF)
endif()
option(QUILLANE_HTTP_MODULE "Open libcurl's calls as a module on the first send, not at start" ${httpModuleDefault})
# Where the module goes (a private folder, as Debian keeps a program's own libraries), and where an installed
# program finds it: relative to its own folder.
set(QUILLANE_HTTP_MODULE_DIR lib/quillane)
file(RELATIVE_PATH QUILLANE_HTTP_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUILLANE_HTTP_MODULE_DIR})

# curl.h checks the type of each option given to curl_easy_setopt, in C and with GCC, by warnings that the
# compiler keeps quiet for headers in its system folders: its headers are reached through a link of the
# build's own, which the compiler does not take for a system folder.
function(quillane_use_checked_curl target)
  find_package(CURL REQUIRED)
  find_path(QUILLANE_CURL_INCLUDE_DIR curl/curl.h HINTS ${CURL_INCLUDE_DIRS} REQUIRED)
  set(checked ${CMAKE_BINARY_DIR}/curl-checked)
  if(NOT EXISTS ${checked}/curl)
    file(MAKE_DIRECTORY ${checked})
    file(CREATE_LINK ${QUILLANE_CURL_INCLUDE_DIR}/curl ${checked}/curl SYMBOLIC)
  endif()
  target_include_directories(${target} BEFORE PRIVATE ${checked})
  target_link_libraries(${target} PRIVATE CURL::libcurl quillane_compile_settings)
endfunction()

# The HTTP module, made once for every copy of the client that opens it. Only its entry point is exported.
function(quillane_add_http_module)
  add_library(quillane_http MODULE ${QUILLANE_CLIENT_DIR}/service/curlhttp.c ${QUILLANE_CLIENT_DIR}/service/httpmodule.h)
  set_target_properties(quillane_http PROPERTIES OUTPUT_NAME quillane-http C_VISIBILITY_PRESET hidden)
  cmake_path(GET QUILLANE_CLIENT_DIR PARENT_PATH sourceDir)
  target_include_directories(quillane_http PRIVATE ${sourceDir})
  quillane_use_checked_curl(quillane_http)
endfunction()

function(quillane_add_client_library)
  cmake_parse_arguments(C "HTTP_BUILT_IN" "NAME" "COMPILE_OPTIONS" ${ARGN})
  find_package(OpenSSL REQUIRED)
  find_package(nlohmann_json REQUIRED)
  # xxHash's header only: the chunk fingerprints compile its code in (pipeline/fingerprint.cpp).
  find_path(QUILLANE_XXHASH_INCLUDE_DIR xxhash.h REQUIRED)

  set(dir ${QUILLANE_CLIENT_DIR})
  cmake_path(GET dir PARENT_PATH sourceDir)
  add_library(${C_NAME} STATIC
    # What front ends see.
    ${dir}/include/client/digest.h
    ${dir}/include/client/errors.h
    ${dir}/include/client/networking.h
    ${dir}/include/client/processprotection.h
    ${dir}/include/client/quillaneclient.h
    ${dir}/errors.cpp
    ${dir}/processprotection.cpp
    ${dir}/quillaneclient.cpp
    ${dir}/text.cpp ${dir}/text.h
    # Reading, hashing and verifying the files' chunks.
    ${dir}/pipeline/boundedqueue.h
    ${dir}/pipeline/chunk.cpp ${dir}/pipeline/chunk.h
    ${dir}/pipeline/chunkpipeline.cpp ${dir}/pipeline/chunkpipeline.h
    ${dir}/pipeline/cpus.cpp ${dir}/pipeline/cpus.h
    ${dir}/pipeline/filereader.cpp ${dir}/pipeline/filereader.h
    ${dir}/pipeline/fingerprint.cpp ${dir}/pipeline/fingerprint.h
    ${dir}/pipeline/hashingpass.h
    ${dir}/pipeline/sha256.cpp ${dir}/pipeline/sha256.h
    ${dir}/pipeline/verifyingreader.h
    # Speaking to the service: HTTP, its calls and their JSON, the server address.
    ${dir}/service/contenttypes.cpp ${dir}/service/contenttypes.h
    ${dir}/service/httpmodule.cpp ${dir}/service/httpmodule.h
    ${dir}/service/httpsession.cpp ${dir}/service/httpsession.h
    ${dir}/service/serveraddress.cpp ${dir}/service/serveraddress.h
    ${dir}/service/servicecalls.cpp ${dir}/service/servicecalls.h
    ${dir}/service/transferbody.cpp ${dir}/service/transferbody.h
    ${dir}/service/wirejson.cpp ${dir}/service/wirejson.h)
  target_include_directories(${C_NAME} PUBLIC ${dir}/include PRIVATE ${sourceDir})
  target_include_directories(${C_NAME} PRIVATE ${QUILLANE_XXHASH_INCLUDE_DIR})
  if(QUILLANE_HTTP_MODULE AND NOT C_HTTP_BUILT_IN)
    if(NOT TARGET quillane_http)
      quillane_add_http_module()
    endif()
    add_dependencies(${C_NAME} quillane_http)
    # A program in the build tree opens the module the build made; an installed one, the installed module.
    target_compile_definitions(${C_NAME} PRIVATE
      QUILLANE_HTTP_MODULE_FILE="${QUILLANE_HTTP_MODULE_FROM_PROGRAM}/$<TARGET_FILE_NAME:quillane_http>"
      QUILLANE_HTTP_BUILD_TREE="${CMAKE_BINARY_DIR}" QUILLANE_HTTP_BUILT_MODULE="$<TARGET_FILE:quillane_http>")
  else()
    target_sources(${C_NAME} PRIVATE ${dir}/service/curlhttp.c)
    quillane_use_checked_curl(${C_NAME})
  endif()
  target_link_libraries(${C_NAME} PUBLIC Threads::Threads ${CMAKE_DL_LIBS}
                                  PRIVATE OpenSSL::Crypto nlohmann_json::nlohmann_json quillane_compile_settings)
  target_compile_options(${C_NAME} PRIVATE ${C_COMPILE_OPTIONS})
  # On x86-64, XXH3 once more for AVX2, which the fingerprints use where the CPU has it.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
    target_sources(${C_NAME} PRIVATE ${dir}/pipeline/xxh3avx2.c ${dir}/pipeline/xxh3avx2.h)
    # A source file's properties belong to a folder: set them where this copy of the library is made.
    set_source_files_properties(${dir}/pipeline/xxh3avx2.c TARGET_DIRECTORY ${C_NAME} PROPERTIES COMPILE_OPTIONS -mavx2)
    target_compile_definitions(${C_NAME} PRIVATE QUILLANE_XXH3_AVX2)
  endif()
endfunction()
