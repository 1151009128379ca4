/* The HTTP module: every libcurl call of the client, in C so that curl.h checks each option's type.
 * Loaded by the client when it first needs the network (httpmodule.h). */
#include "client/service/httpmodule.h"

#include <curl/curl.h>

#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>

_Static_assert(QUILLANE_HTTP_DETAIL_SIZE >= CURL_ERROR_SIZE, "libcurl's error buffer fits the outcome's detail");

/* A send's body grows curl's upload buffer to this from its 64 KiB (see send()). */
#define LARGE_UPLOAD_BUFFER (1024L * 1024L)

struct quillane_http_connection {
    CURL* easy;
    CURLM* multi; /* owns the connection kept alive between requests */
    char* authorization;
    char* user_agent;
    struct curl_slist* json_headers;
    struct curl_slist* binary_headers;
    int large_upload_buffer;
    atomic_int stopped;
    /* The request in flight. */
    struct quillane_http_sink answer;
    size_t answer_size;
    int answer_too_large;
    int sink_failed;
    /* The body of a once-only request, which libcurl reads through a callback so that it must ask before
     * going back to its start. */
    const struct quillane_http_body* once;
    size_t once_sent;
    int resend_refused;
    char error[CURL_ERROR_SIZE];
};

static size_t on_answer_bytes(char* data, size_t size, size_t count, void* self)
{
    struct quillane_http_connection* c = self;
    const size_t bytes = size * count;
    /* Counted here: a server need not announce the length, or may announce a false one. */
    if (c->answer_size + bytes > QUILLANE_HTTP_MAX_ANSWER_BYTES) {
        c->answer_too_large = 1;
        return 0; /* ends the transfer with a write error */
    }
    if (bytes > 0 && !c->answer.append(c->answer.context, data, bytes)) {
        c->sink_failed = 1;
        return 0;
    }
    c->answer_size += bytes;
    return bytes;
}

static size_t read_once_body(char* buffer, size_t size, size_t count, void* self)
{
    struct quillane_http_connection* c = self;
    if (!c->once)
        return 0;
    const size_t bytes = c->once->read(c->once->context, buffer, size * count);
    if (bytes == (size_t)-1) {
        c->sink_failed = 1;
        return CURL_READFUNC_ABORT;
    }
    c->once_sent += bytes;
    return bytes;
}

/* libcurl rewinds the body only to send the request once more. Before any byte left that is harmless;
 * after, the server may have acted on it, and refusing makes the request fail instead. */
static int seek_once_body(void* self, curl_off_t offset, int origin)
{
    struct quillane_http_connection* c = self;
    if (origin == SEEK_SET && offset == 0 && c->once_sent == 0)
        return CURL_SEEKFUNC_OK;
    c->resend_refused = 1;
    return CURL_SEEKFUNC_FAIL;
}

static enum quillane_http_problem problem_of(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QUILLANE_HTTP_HOST_NOT_FOUND;
    case CURLE_COULDNT_CONNECT:
        return QUILLANE_HTTP_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return QUILLANE_HTTP_TIMED_OUT;
    case CURLE_PEER_FAILED_VERIFICATION:
        return QUILLANE_HTTP_CERTIFICATE_NOT_TRUSTED;
    case CURLE_SSL_CONNECT_ERROR:
        return QUILLANE_HTTP_SECURE_CONNECTION_FAILED;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QUILLANE_HTTP_CONNECTION_BROKEN;
    case CURLE_GOT_NOTHING:
        return QUILLANE_HTTP_NOTHING_RECEIVED;
    default:
        return QUILLANE_HTTP_OTHER;
    }
}

static int start(void)
{
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

static void close_connection(struct quillane_http_connection* c)
{
    if (!c)
        return;
    curl_slist_free_all(c->binary_headers);
    curl_slist_free_all(c->json_headers);
    curl_multi_cleanup(c->multi);
    curl_easy_cleanup(c->easy);
    free(c->user_agent);
    free(c->authorization);
    free(c);
}

static char* copy_of(const char* text)
{
    const size_t size = strlen(text) + 1;
    char* copy = malloc(size);
    if (copy)
        memcpy(copy, text, size);
    return copy;
}

static struct quillane_http_connection* open_connection(const char* authorization, const char* user_agent,
                                                        char* refused)
{
    refused[0] = '\0';
    struct quillane_http_connection* c = calloc(1, sizeof *c);
    if (!c)
        return NULL;
    atomic_init(&c->stopped, 0);
    c->easy = curl_easy_init();
    c->multi = curl_multi_init();
    c->authorization = copy_of(authorization);
    c->user_agent = copy_of(user_agent);
    if (!c->easy || !c->multi || !c->authorization || !c->user_agent) {
        close_connection(c);
        return NULL;
    }
    CURL* handle = c->easy;
    /* What keeps the key safe must take effect: a libcurl that refuses one of these is not used. */
    CURLcode result = curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    if (result == CURLE_OK)
        result = curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    if (result == CURLE_OK)
        result = curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    if (result == CURLE_OK)
        result = curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    /* A proxy named in the environment must not see plain-http requests to this machine, which carry the
     * key in clear; https through a proxy stays a tunnel and is left to the environment. */
    if (result == CURLE_OK)
        result = curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    if (result != CURLE_OK) {
        strncpy(refused, curl_easy_strerror(result), QUILLANE_HTTP_DETAIL_SIZE - 1);
        refused[QUILLANE_HTTP_DETAIL_SIZE - 1] = '\0';
        close_connection(c);
        return NULL;
    }
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, c->error);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    /* Stopping mid-lookup must not wait for the resolver thread: quitting the app waits for the stop. */
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    /* Connect within 60 s, abort when no byte moves for 60 s, at most 3600 s per request. */
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 3600L);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_answer_bytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, c);
    /* Also keeps curl from its default reader, stdin, should a body ever be given as a null buffer. */
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, read_once_body);
    curl_easy_setopt(handle, CURLOPT_READDATA, c);
    curl_easy_setopt(handle, CURLOPT_SEEKFUNCTION, seek_once_body);
    curl_easy_setopt(handle, CURLOPT_SEEKDATA, c);
    return c;
}

/* The header lines of a request with this content type, made once; NULL when out of memory. */
static struct curl_slist* headers_for(struct quillane_http_connection* c, const char* content_type)
{
    struct curl_slist** list = strcmp(content_type, "application/json") == 0 ? &c->json_headers : &c->binary_headers;
    if (*list)
        return *list;
    /* The order is part of the protocol. "Expect:" with no value stops curl from waiting up to a second for
     * "100 Continue" before sending a large body. */
    static const char prefix[] = "Content-Type: ";
    char* type = malloc(sizeof prefix + strlen(content_type));
    if (!type)
        return NULL;
    strcpy(type, prefix);
    strcat(type, content_type);
    const char* lines[] = {c->authorization, type, c->user_agent, "Expect:"};
    struct curl_slist* headers = NULL;
    for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
        struct curl_slist* grown = curl_slist_append(headers, lines[i]);
        if (!grown) {
            curl_slist_free_all(headers);
            headers = NULL;
            break;
        }
        headers = grown;
    }
    free(type);
    *list = headers;
    return headers;
}

/* Runs the prepared request to its end; stop() wakes it from any wait. */
static CURLcode perform(struct quillane_http_connection* c)
{
    if (curl_multi_add_handle(c->multi, c->easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_GOT_NOTHING;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(c->multi, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            goto detach;
        }
        if (running == 0)
            break;
        if (atomic_load(&c->stopped)) {
            result = CURLE_ABORTED_BY_CALLBACK;
            goto detach;
        }
        if (curl_multi_poll(c->multi, NULL, 0, 1000, NULL) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            goto detach;
        }
    }
    int queued = 0;
    const CURLMsg* message;
    while ((message = curl_multi_info_read(c->multi, &queued))) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
            break;
        }
    }
detach:
    curl_multi_remove_handle(c->multi, c->easy);
    return result;
}

static void send_request(struct quillane_http_connection* c, const struct quillane_http_request* request,
                         struct quillane_http_outcome* outcome)
{
    memset(outcome, 0, sizeof *outcome);
    if (atomic_load(&c->stopped)) {
        outcome->ending = QUILLANE_HTTP_STOPPED;
        return;
    }
    struct curl_slist* headers = headers_for(c, request->content_type);
    if (!headers) {
        outcome->ending = QUILLANE_HTTP_SINK_FAILED; /* out of memory, which the client's side throws as such */
        return;
    }
    CURL* handle = c->easy;
    /* curl copies a body through its upload buffer (64 KiB by default) and hands the socket one buffer at a
     * time: a larger one sends a 6 MiB chunk in 6 writes instead of 96, a tenth of a send's CPU. It grows only
     * for a large chunk, so a send of many small files keeps the small one for its transfer body, which it
     * holds in memory at the same time as every file's manifest. */
    if (request->body_size >= (size_t)LARGE_UPLOAD_BUFFER && !c->large_upload_buffer) {
        curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, LARGE_UPLOAD_BUFFER);
        c->large_upload_buffer = 1;
    }
    curl_easy_setopt(handle, CURLOPT_URL, request->url);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request->method); /* NULL restores plain POST */
    /* A body given as a buffer is simply sent again whenever libcurl resends the request: harmless for the
     * chunk calls, which only ask and store by digest. A body read through the callback is not. */
    c->once = request->once;
    c->once_sent = 0;
    c->resend_refused = 0;
    if (!request->once)
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request->body_size == 0 ? "" : request->body);
    else
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, (const char*)NULL);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     (curl_off_t)(request->once ? request->once->size : request->body_size));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);

    c->answer = request->answer;
    c->answer_size = 0;
    c->answer_too_large = 0;
    c->sink_failed = 0;
    c->error[0] = '\0';
    const CURLcode result = perform(c);
    c->once = NULL;

    if (c->sink_failed)
        outcome->ending = QUILLANE_HTTP_SINK_FAILED;
    else if (c->answer_too_large)
        outcome->ending = QUILLANE_HTTP_TOO_LARGE;
    else if (result == CURLE_ABORTED_BY_CALLBACK && atomic_load(&c->stopped))
        outcome->ending = QUILLANE_HTTP_STOPPED;
    else if (result != CURLE_OK && c->resend_refused)
        outcome->ending = QUILLANE_HTTP_RESEND_REFUSED;
    else if (result != CURLE_OK) {
        outcome->ending = QUILLANE_HTTP_FAILED;
        outcome->problem = problem_of(result);
        strcpy(outcome->detail, c->error[0] != '\0' ? c->error : curl_easy_strerror(result));
    } else {
        outcome->ending = QUILLANE_HTTP_ANSWERED;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &outcome->status);
    }
}

static void stop(struct quillane_http_connection* c)
{
    atomic_store(&c->stopped, 1);
    curl_multi_wakeup(c->multi); /* safe from any thread */
}

static int parse_url(const char* text, char** scheme, char** host, int* out_of_memory)
{
    *scheme = NULL;
    *host = NULL;
    *out_of_memory = 0;
    CURLU* url = curl_url();
    if (!url) {
        *out_of_memory = 1;
        return 0;
    }
    /* No default scheme: "example.com" without one is not taken for a web address. */
    int parsed = curl_url_set(url, CURLUPART_URL, text, 0) == CURLUE_OK &&
                 curl_url_get(url, CURLUPART_SCHEME, scheme, 0) == CURLUE_OK &&
                 curl_url_get(url, CURLUPART_HOST, host, 0) == CURLUE_OK;
    if (!parsed) {
        curl_free(*scheme);
        curl_free(*host);
        *scheme = NULL;
        *host = NULL;
    }
    curl_url_cleanup(url);
    return parsed;
}

static void free_text(char* text)
{
    curl_free(text);
}

__attribute__((visibility("default"))) const struct quillane_http_api* quillane_http_module(void)
{
    static const struct quillane_http_api module = {
        .version = QUILLANE_HTTP_MODULE_VERSION,
        .start = start,
        .open = open_connection,
        .close = close_connection,
        .send = send_request,
        .stop = stop,
        .parse_url = parse_url,
        .free_text = free_text,
    };
    return &module;
}
