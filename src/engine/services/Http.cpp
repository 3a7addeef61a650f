#include "engine/services/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <fmt/core.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr long kMaxRedirects = 20;
std::atomic<int> connectionLimit = 100;
constexpr size_t kMaxBodyBytes = 64 * 1024 * 1024;
constexpr int kFirstErrorStatus = 400;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
using TextList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

/// Such a character would end a header or cookie early and let the rest pass for another.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

/// One request and what has come back of it, without following a redirect.
class Transfer {
public:
    /// `secureOnly` for a hop of a chain that began as https.
    Transfer(const HttpRequest& request, bool secureOnly) {
        SetAddress(request, secureOnly);
        SetMethodAndBody(request);
        SetHeaders(request);
        SetCookies(request);
        Set(CURLOPT_TIMEOUT_MS, long{request.timeoutMilliseconds});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a request would wait for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, errorDetail);
        Set(CURLOPT_WRITEDATA, &response.body);
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    }
    Transfer(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    /// The request is not fit to be sent.
    bool IsRefused() const { return response.Failed(); }

    HttpResponse Finish(CURLcode result) {
        if (IsRefused()) return std::move(response);
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        NoteLastAnswer();
        response.cookies = HeldCookies();
        if (result != CURLE_OK)
            response.error = errorDetail[0] ? errorDetail : curl_easy_strerror(result);
        else if (status >= kFirstErrorStatus)
            response.error = fmt::format("HTTP status {}", status);
        return std::move(response);
    }

    /// Where the answer would lead if it were followed; empty if it is no redirect.
    std::string RedirectUrl() const {
        const char* url = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void SetAddress(const HttpRequest& request, bool secureOnly) {
        const std::string url = ToLower(request.url);
        const bool secure = secureOnly || url.starts_with("https://");
        if (!url.starts_with("https://") && !url.starts_with("http://"))
            response.error = "Not an http or https address: " + request.url;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
        if (!request.useProxy) Set(CURLOPT_PROXY, "");
    }

    void SetMethodAndBody(const HttpRequest& request) {
        if (request.method == "GET") return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            if (HasControlCharacter(name + value)) response.error = "A header holds a control character";
            // "Name:" would remove the header; this is how curl spells an empty one.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetCookies(const HttpRequest& request) {
        Set(CURLOPT_COOKIEFILE, "");
        for (const auto& [host, name, value] : request.cookies) {
            if (host.empty() || HasControlCharacter(host + name + value)) continue;
            Set(CURLOPT_COOKIELIST, fmt::format("{}\tFALSE\t/\tFALSE\t0\t{}\t{}", host, name, value).c_str());
        }
    }

    void NoteLastAnswer() {
        const char* url = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &url);
        if (url) response.host = Http::HostOf(url);
        curl_header* header = nullptr;
        for (size_t i = 0; curl_easy_header(Handle(), "Set-Cookie", i, CURLH_HEADER, -1, &header) == CURLHE_OK; ++i)
            response.setCookieHeaders.emplace_back(header->value);
    }

    std::vector<HttpCookie> HeldCookies() const {
        enum Field { Host, Name = 5, Value, Count };
        curl_slist* first = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_COOKIELIST, &first);
        const TextList lines(first);
        std::vector<HttpCookie> cookies;
        for (const curl_slist* line = first; line; line = line->next) {
            const std::vector<std::string> fields = Split(line->data, '\t');
            if (fields.size() < Count) continue;
            std::string host = ReplaceAll(fields[Host], "#HttpOnly_", "");
            // One that was set for a whole domain is kept for the host that answered, not for the domain's own.
            if (host.starts_with('.')) host = response.host.ends_with(host) ? response.host : host.substr(1);
            cookies.push_back({host, fields[Name], fields[Value]});
        }
        return cookies;
    }

    static size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpResponse response;
    char errorDetail[CURL_ERROR_SIZE] = {};
    TextList headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> handle{curl_easy_init()};
};

/// A request and the redirects that it follows, one transfer a hop. Curl is not left to follow them: its cookie engine
/// would give a cookie that one host set for a whole domain to the other hosts of that domain further along.
class Chain {
public:
    explicit Chain(HttpRequest first)
        : request(std::move(first)), secureOnly(ToLower(request.url).starts_with("https://")),
          deadline(Clock::now() + std::chrono::milliseconds(request.timeoutMilliseconds)) {}

    /// The transfer of the next hop, in the time that is left of the whole.
    std::unique_ptr<Transfer> NextHop() const {
        HttpRequest hop = request;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        hop.timeoutMilliseconds = static_cast<int>(std::max<decltype(left)>(left, 1));
        return std::make_unique<Transfer>(hop, secureOnly);
    }

    /// Where the next hop goes.
    const std::string& Url() const { return request.url; }

    /// The answer; none when it is a redirect to follow, whose hop is then the next.
    std::optional<HttpResponse> Finish(Transfer& transfer, CURLcode result) {
        HttpResponse response = transfer.Finish(result);
        const std::string next = transfer.RedirectUrl();
        if (response.Failed() || !request.followRedirects || next.empty()) return response;
        if (++redirects > kMaxRedirects) {
            response.error = fmt::format("Maximum ({}) redirects followed", kMaxRedirects);
            return response;
        }
        // As browsers do: a form posted to a page that has moved is fetched from the new one.
        const int status = response.status;
        if ((status == 303 && request.method != "HEAD") ||
            ((status == 301 || status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
        }
        request.url = next;
        request.cookies = std::move(response.cookies);
        return std::nullopt;
    }

private:
    using Clock = std::chrono::steady_clock;

    HttpRequest request;
    bool secureOnly;
    Clock::time_point deadline;
    long redirects = 0;
};

/// A connection to a host for a blocking request, once fewer than the limit are open to it. Blocking requests may come
/// from several threads at once.
class HostSlot {
public:
    explicit HostSlot(std::string hostName) : host(std::move(hostName)) {
        std::unique_lock lock(mutex);
        freed.wait(lock, [this] { return open[host] < connectionLimit; });
        ++open[host];
    }
    HostSlot(const HostSlot&) = delete;
    ~HostSlot() {
        {
            const std::scoped_lock lock(mutex);
            if (--open[host] == 0) open.erase(host);
        }
        freed.notify_all();
    }

    /// Lets waiting requests see a raised limit.
    static void LimitChanged() { freed.notify_all(); }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable freed;
    static inline std::map<std::string, int> open;

    std::string host;
};

CURLcode Perform(Transfer& transfer, const std::string& url) {
    const HostSlot slot(Http::HostOf(url));
    return curl_easy_perform(transfer.Handle());
}

/// The transfers that run beside the frames.
class Client {
public:
    struct Answer {
        HttpResponse response;
        Http::Callback done;
    };

    Client() { ApplyLimit(); }
    Client(const Client&) = delete;
    ~Client() {
        for (const Running& entry : running) curl_multi_remove_handle(multi.get(), entry.transfer->Handle());
    }

    bool IsBusy() const { return !running.empty() || !answers.empty(); }

    void Start(const HttpRequest& request, Http::Callback done) {
        Running entry{Chain(request), nullptr, std::move(done)};
        if (std::optional<HttpResponse> refused = Launch(entry))
            answers.push_back({std::move(*refused), std::move(entry.done)});
        else
            running.push_back(std::move(entry));
    }

    std::vector<Answer> TakeAnswers() {
        if (appliedLimit != connectionLimit) ApplyLimit();
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining))
            if (message->msg == CURLMSG_DONE) Retire(message->easy_handle, message->data.result);
        return std::exchange(answers, {});
    }

private:
    struct Running {
        Chain chain;
        std::unique_ptr<Transfer> transfer;
        Http::Callback done;
    };

    void ApplyLimit() {
        appliedLimit = connectionLimit;
        curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, long{appliedLimit});
    }

    /// Starts the chain's next hop; the answer if it cannot be sent.
    std::optional<HttpResponse> Launch(Running& entry) {
        entry.transfer = entry.chain.NextHop();
        if (!entry.transfer->IsRefused() && curl_multi_add_handle(multi.get(), entry.transfer->Handle()) == CURLM_OK)
            return std::nullopt;
        return entry.transfer->Finish(CURLE_FAILED_INIT);
    }

    void Retire(CURL* handle, CURLcode result) {
        const auto entry = std::ranges::find(running, handle, [](const Running& r) { return r.transfer->Handle(); });
        curl_multi_remove_handle(multi.get(), handle);
        std::optional<HttpResponse> answer = entry->chain.Finish(*entry->transfer, result);
        if (!answer) answer = Launch(*entry);
        if (!answer) return;
        answers.push_back({std::move(*answer), std::move(entry->done)});
        running.erase(entry);
    }

    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
    std::vector<Running> running;
    std::vector<Answer> answers;
    int appliedLimit = 0;
};

std::unique_ptr<Client> client;

void InitialiseOnce() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

} // namespace

void Http::Send(const HttpRequest& request, Callback done) {
    InitialiseOnce();
    if (!client) client = std::make_unique<Client>();
    client->Start(request, std::move(done));
}

HttpResponse Http::SendBlocking(const HttpRequest& request) {
    InitialiseOnce();
    Chain chain(request);
    for (;;) {
        const std::unique_ptr<Transfer> transfer = chain.NextHop();
        const CURLcode result = transfer->IsRefused() ? CURLE_FAILED_INIT : Perform(*transfer, chain.Url());
        if (std::optional<HttpResponse> answer = chain.Finish(*transfer, result)) return std::move(*answer);
    }
}

void Http::SetConnectionLimit(int perHost) {
    connectionLimit = std::max(perHost, 1);
    HostSlot::LimitChanged();
}

int Http::ConnectionLimit() {
    return connectionLimit;
}

void Http::Poll() {
    if (!IsBusy()) return;
    for (const Client::Answer& answer : client->TakeAnswers())
        if (answer.done) Guarded("HTTP callback", [&] { answer.done(answer.response); });
}

bool Http::IsBusy() {
    return client && client->IsBusy();
}

void Http::CancelAll() {
    client.reset();
}

std::string Http::HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> parsed(curl_url());
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    return ToLower(std::unique_ptr<char, FreeWith<curl_free>>(host).get());
}

} // namespace engine
