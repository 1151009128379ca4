/* The boundary between the client and the small module that makes every libcurl call (curlhttp.c).
 * The module is C and linked to libcurl as usual, so that curl.h's own checks (which C++ does not get) see
 * the type of every option it sets. The client opens it only when it first needs the network
 * (quillane::httpModule()), so that a program starts without libcurl and the two dozen libraries it links
 * (TLS, Kerberos, LDAP, SSH, HTTP/2, IDN).
 * One entry point, quillane_http_module(), gives a table of functions; nothing is thrown across. */
#ifndef QUILLANE_CLIENT_SERVICE_HTTPMODULE_H
#define QUILLANE_CLIENT_SERVICE_HTTPMODULE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The answer body is cut off, and the request fails, beyond this many bytes. */
#define QUILLANE_HTTP_MAX_ANSWER_BYTES (4u * 1024u * 1024u)
/* Raised whenever the table below changes, so that a module of another build is refused. */
#define QUILLANE_HTTP_MODULE_VERSION 2u
#define QUILLANE_HTTP_DETAIL_SIZE 256 /* CURL_ERROR_SIZE, checked where curl.h is seen */

/* A body read as it is sent, for a request that must never go out twice. read fills into with the next
 * bytes (fewer only at the end) and returns how many, or (size_t)-1 to abort the request. */
struct quillane_http_body {
    size_t size;
    size_t (*read)(void* context, char* into, size_t capacity);
    void* context;
};

/* Takes the answer's bytes as they come; returns 0 when it cannot keep them, which aborts the request. */
struct quillane_http_sink {
    int (*append)(void* context, const char* bytes, size_t size);
    void* context;
};

struct quillane_http_request {
    const char* method; /* NULL: POST */
    const char* url;
    const char* body; /* with body_size; ignored when once is set */
    size_t body_size;
    const char* content_type;
    const struct quillane_http_body* once; /* or NULL */
    struct quillane_http_sink answer;
};

enum quillane_http_ending {
    QUILLANE_HTTP_ANSWERED,       /* a whole answer: status */
    QUILLANE_HTTP_STOPPED,        /* stop() was called */
    QUILLANE_HTTP_TOO_LARGE,      /* more than QUILLANE_HTTP_MAX_ANSWER_BYTES */
    QUILLANE_HTTP_RESEND_REFUSED, /* a once-only body would have gone out again */
    QUILLANE_HTTP_SINK_FAILED,    /* the sink could not keep the answer, the body could not be read, or no memory */
    QUILLANE_HTTP_FAILED          /* no complete answer: problem and detail say why */
};

/* What a failed request came to, for the outcomes a user meets most; the rest are OTHER. */
enum quillane_http_problem {
    QUILLANE_HTTP_OTHER,
    QUILLANE_HTTP_HOST_NOT_FOUND,
    QUILLANE_HTTP_CANNOT_CONNECT,
    QUILLANE_HTTP_TIMED_OUT,
    QUILLANE_HTTP_CERTIFICATE_NOT_TRUSTED,
    QUILLANE_HTTP_SECURE_CONNECTION_FAILED, /* the TLS handshake */
    QUILLANE_HTTP_CONNECTION_BROKEN,        /* reset, or an error sending or receiving */
    QUILLANE_HTTP_NOTHING_RECEIVED
};

struct quillane_http_outcome {
    enum quillane_http_ending ending;
    long status;
    enum quillane_http_problem problem;    /* when failed, from libcurl's result code */
    char detail[QUILLANE_HTTP_DETAIL_SIZE]; /* libcurl's description, when failed */
};

/* One kept-alive connection: requests go out on it one at a time. */
typedef struct quillane_http_connection quillane_http_connection;

struct quillane_http_api {
    unsigned version; /* QUILLANE_HTTP_MODULE_VERSION */
    /* libcurl's own start (curl_global_init), once per process; 0 when it fails. */
    int (*start)(void);
    /* A connection that sends authorization and user_agent (whole header lines) with every request, or NULL:
     * when a safeguard was refused, refused (of QUILLANE_HTTP_DETAIL_SIZE bytes) says which in libcurl's words,
     * else it is left empty and the connection could not be made. */
    quillane_http_connection* (*open)(const char* authorization, const char* user_agent, char* refused);
    void (*close)(quillane_http_connection* connection);
    void (*send)(quillane_http_connection* connection, const struct quillane_http_request* request,
                 struct quillane_http_outcome* outcome);
    /* From any thread: ends the request in flight at once, and every later one. */
    void (*stop)(quillane_http_connection* connection);
    /* The scheme and host of an absolute URL as libcurl reads it (both freed with free_text), or 0 when it
     * does not take it for one. Throws nothing: out of memory is 0 too, with *out_of_memory set. */
    int (*parse_url)(const char* url, char** scheme, char** host, int* out_of_memory);
    void (*free_text)(char* text);
};

/* The module's one entry point. */
#define QUILLANE_HTTP_MODULE_ENTRY "quillane_http_module"
typedef const struct quillane_http_api* (*quillane_http_module_entry)(void);
const struct quillane_http_api* quillane_http_module(void);

#ifdef __cplusplus
}

namespace quillane {

// The module, loaded and started by the first call, from any thread: it must be one whose initialisation is
// thread-safe (libcurl 7.84 or later; the client needs 7.85 for CURLOPT_PROTOCOLS_STR). Throws TransportError
// each time when it cannot be loaded, is of another build or libcurl cannot start.
const quillane_http_api& httpModule();

} // namespace quillane
#endif

#endif
