/*
 * Carries HTTP requests over libcurl on the Network lane. A job borrows a session, runs one
 * transfer on it and gives it back, so that later requests can use its open connections again. The
 * transfer holds the options, the headers and the growing body, and turns curl's result into a
 * response. That response is shared with the completion callback, which takes it over. The address
 * helpers use curl's parser to judge hosts and schemes.
 */
#include "platform/runtime/http.h"

#include "platform/runtime/internal/state.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <charconv>

namespace korvana::runtime {
namespace {

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

/// The address without user, password, query and fragment: what an error may say of it.
std::string publicPart(std::string_view url) {
    std::string part(url.substr(0, url.find_first_of("?#")));
    const auto host = part.find("//") == std::string::npos ? 0 : part.find("//") + 2;
    // Searches backwards from the first slash after the host's start, so an "@" in the path does
    // not count: "u:p@h/a@b?q" becomes "h/a@b".
    if (const auto at = part.rfind('@', part.find('/', host)); at != std::string::npos && at >= host)
        part.erase(host, at + 1 - host);
    return part;
}

/// By the transport's own parser, so that the host that is judged is the host that is called. Empty when it has none.
std::string partOf(const std::string& url, CURLUPart part) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, 0);
    return text ? Handle<char, curl_free>(text).get() : "";
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// One request on its way.
class Transfer {
public:
    // curl does not copy a body set by `CURLOPT_POSTFIELDS`, so `request` has to outlive the
    // transfer. There is no limit on the whole duration: patience bounds the connecting and any
    // stretch with less than a byte a second.
    Transfer(const HttpRequest& request, Job& job) : job_(job) {
        for (const std::string& line : request.headers)
            addHeader(line.c_str());
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.patience.count()));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.patience.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // An empty proxy also overrules one from the environment, which could not reach this
        // machine's own loopback.
        if (isLoopback(request.url))
            set(CURLOPT_PROXY, "");
        // Only requests other than POST follow redirects, five at most, and one that began with
        // https never goes on over http.
        if (request.method == HttpRequest::Method::Post) {
            // A header without a value removes the one that curl may add by itself, after which it
            // would wait for the server's consent before sending the body.
            addHeader("Expect:");
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, 5L);
            set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    CURL* handle() const { return handle_.get(); }

    // To be called once, as it moves the body out. A failed transfer has neither status nor body,
    // while an answer such as 404 keeps its body beside the error.
    HttpResponse response(CURLcode result) {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status),
                .body = std::move(body_),
                .error = status / 100 == 2 ? "" : "HTTP status " + std::to_string(status),
                .retryAfter = retryAfter()};
    }

private:
    /// Only the form in seconds: a date would need a clock that agrees with the server's.
    std::optional<double> retryAfter() const {
        curl_header* header = nullptr;
        // The -1 asks for the last request's headers, so after redirects the final answer counts.
        if (curl_easy_header(handle(), "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
            return std::nullopt;
        const std::string_view value = header->value;
        double seconds = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The whole value must be a number: "120" gives 120, "2x" and a date give nothing. The
        // negated comparison also turns away a NaN.
        if (error != std::errc() || end != value.data() + value.size() || !(seconds >= 0))
            return std::nullopt;
        return seconds;
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        // curl reads the value as a variadic argument, so its type must be exactly the one that
        // the option expects, hence `1L` and the casts.
        curl_easy_setopt(handle(), option, value);
    }

    // Appending returns the head of the list, so ownership is let go for the call and taken up
    // again with the result.
    void addHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

    // Called from C code, through which no exception may pass.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
        constexpr std::size_t largestBody = 1024 * 1024 * 1024;
        auto& self = *static_cast<Transfer*>(transfer);
        // Returning another number than `count` makes curl end the transfer with an error. The
        // test precedes the append, so a body can exceed the limit by one piece.
        if (self.body_.size() > largestBody)
            return 0;
        self.body_.append(bytes, count);
        curl_off_t expected = 0;
        // The length is -1 when the server gives none, and is reported as 0.
        curl_easy_getinfo(self.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        self.job_.reportProgress(static_cast<double>(self.body_.size()),
                                 static_cast<double>(std::max<curl_off_t>(expected, 0)));
        return count;
    }

    Job& job_;
    // Declared before `handle_` and so destroyed after it: curl uses the list for as long as the
    // handle lives.
    Handle<curl_slist, curl_slist_free_all> headers_;
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    std::string body_;
};

} // namespace

class Connections::Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { curl_multi_cleanup(multi_); }

    HttpResponse perform(const HttpRequest& request, Job& job) {
        constexpr int millisecondsBetweenLooks = 20;
        Transfer transfer(request, job);
        curl_multi_add_handle(multi_, transfer.handle());
        int running = 1;
        // Each wait lasts 20 milliseconds at most, so a cancelled job is noticed soon even when no
        // bytes come.
        while (!job.cancelled() && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi_, nullptr, 0, millisecondsBetweenLooks, nullptr);
        int unread = 0;
        const CURLMsg* const end = curl_multi_info_read(multi_, &unread);
        // No message means that the transfer did not finish, as after a cancellation. It is read
        // before the handle is removed, because that makes the message invalid.
        HttpResponse response = transfer.response(end ? end->data.result : CURLE_ABORTED_BY_CALLBACK);
        curl_multi_remove_handle(multi_, transfer.handle());
        if (!response.ok())
            response.error += " (" + publicPart(request.url) + ")";
        return response;
    }

private:
    CURLM* multi_ = curl_multi_init();
};

Connections::Connections() = default;
// Defined here, where `Session` is complete, as destroying the idle ones requires.
Connections::~Connections() = default;

std::unique_ptr<Connections::Session> Connections::take() {
    // Runs once, before the first session exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::lock_guard lock(mutex_);
    if (idle_.empty())
        return std::make_unique<Session>();
    // The session returned last goes out first, since its connections have had the least time to
    // be closed by the server.
    auto session = std::move(idle_.back());
    idle_.pop_back();
    return session;
}

void Connections::giveBack(std::unique_ptr<Session> session) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(session));
}

void httpRequest(const Owner& owner, HttpRequest request, HttpDone done, Progress progress) {
    const auto response = std::make_shared<HttpResponse>();
    // Read before `request` is moved into the job.
    const bool isPost = request.method == HttpRequest::Method::Post;
    auto run = [&connections = state().connections, request = std::move(request), response](Job& job) {
        auto session = connections.take();
        *response = session->perform(request, job);
        connections.giveBack(std::move(session));
    };
    submit(owner, {.lane = Lane::Network,
                   .isWrite = isPost,
                   .run = std::move(run),
                   .progress = std::move(progress),
                   .done = [response, done = std::move(done)] { done(std::move(*response)); }});
}

// True for https to any host and for http to this machine. An address that curl cannot parse has
// an empty scheme and gives false.
bool isSafeForCredentials(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

std::string urlEscape(std::string_view text) {
    // For a length of 0 curl would measure the text itself, and a view need not end in a zero.
    if (text.empty())
        return {};
    return Handle<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

} // namespace korvana::runtime
