/* Built only by the test that expects it to fail: an option of the wrong type must stop the module's build. */
#include <curl/curl.h>

void quillane_typecheck_probe(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, "3600");
}
