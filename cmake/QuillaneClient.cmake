# quillane_add_client_library(NAME name [COMPILE_OPTIONS option ...])
# The transfer client as a static library: the one recipe for the app's client, the copy the tests build with
# another version number, and the fuzzers' copy built with their instrumentation. No Qt here.
# Its public face is include/ (the client, its errors, networking start-up); everything else is private and
# named from src/, "client/pipeline/chunk.h".
set(QUILLANE_CLIENT_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/client)
cmake_path(NORMAL_PATH QUILLANE_CLIENT_DIR)
set(QUILLANE_CURL_LIBRARY "" CACHE STRING "libcurl's file name for the loader (default: libcurl.so.4, libcurl.4.dylib, libcurl.dll)")

function(quillane_add_client_library)
  cmake_parse_arguments(C "" "NAME" "COMPILE_OPTIONS" ${ARGN})
  find_package(CURL REQUIRED)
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
    ${dir}/service/curlapi.cpp ${dir}/service/curlapi.h
    ${dir}/service/httpsession.cpp ${dir}/service/httpsession.h
    ${dir}/service/serveraddress.cpp ${dir}/service/serveraddress.h
    ${dir}/service/servicecalls.cpp ${dir}/service/servicecalls.h
    ${dir}/service/transferbody.cpp ${dir}/service/transferbody.h
    ${dir}/service/wirejson.cpp ${dir}/service/wirejson.h)
  target_include_directories(${C_NAME} PUBLIC ${dir}/include PRIVATE ${sourceDir})
  # libcurl's headers only: the library is loaded when a client first needs it (service/curlapi.h), so that
  # a program starts without it and the libraries it links; QUILLANE_CURL_LIBRARY names its file where the
  # default does not.
  target_include_directories(${C_NAME} PRIVATE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>
                                               ${QUILLANE_XXHASH_INCLUDE_DIR})
  if(QUILLANE_CURL_LIBRARY)
    target_compile_definitions(${C_NAME} PRIVATE QUILLANE_CURL_LIBRARY="${QUILLANE_CURL_LIBRARY}")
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
