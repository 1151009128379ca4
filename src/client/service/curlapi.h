// libcurl, loaded when the client first needs it rather than when the program starts.
#pragma once

#include <curl/curl.h>

namespace quillane {

// The libcurl functions the client calls, declared as curl.h declares them. Loading libcurl at start-up
// would load the two dozen libraries it links (TLS, Kerberos, LDAP, SSH, HTTP/2, IDN) too, before a window
// that may never send shows; so nothing links it, and these come from the library once a client needs it.
struct CurlFunctions {
    decltype(&::curl_global_init) globalInit;
    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_setopt) easySetopt;
    decltype(&::curl_easy_getinfo) easyGetinfo;
    decltype(&::curl_easy_strerror) easyStrerror;
    decltype(&::curl_multi_init) multiInit;
    decltype(&::curl_multi_cleanup) multiCleanup;
    decltype(&::curl_multi_add_handle) multiAddHandle;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle;
    decltype(&::curl_multi_perform) multiPerform;
    decltype(&::curl_multi_poll) multiPoll;
    decltype(&::curl_multi_wakeup) multiWakeup;
    decltype(&::curl_multi_info_read) multiInfoRead;
    decltype(&::curl_slist_append) slistAppend;
    decltype(&::curl_slist_free_all) slistFreeAll;
    decltype(&::curl_url) url;
    decltype(&::curl_url_cleanup) urlCleanup;
    decltype(&::curl_url_set) urlSet;
    decltype(&::curl_url_get) urlGet;
    decltype(&::curl_free) free;
};

// libcurl's functions, the library loaded and initialised (curl_global_init) by the first call, from any
// thread: it must be one whose initialisation is thread-safe (7.84 or later; the client needs 7.85 for
// CURLOPT_PROTOCOLS_STR). Throws TransportError when it
// cannot be loaded, lacks a function or fails to initialise.
const CurlFunctions& curl();

} // namespace quillane
