#include "engine/services/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr long kMaxRedirects = 20;
constexpr long kMaxConnectionsPerHost = 100;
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

/// One request and what has come back of it.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        SetAddress(request);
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

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void SetAddress(const HttpRequest& request) {
        const std::string url = ToLower(request.url);
        const bool secure = url.starts_with("https://");
        if (!secure && !url.starts_with("http://")) response.error = "Not an http or https address: " + request.url;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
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

/// The transfers that run beside the frames.
class Client {
public:
    struct Answer {
        HttpResponse response;
        Http::Callback done;
    };

    Client() { curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost); }
    Client(const Client&) = delete;
    ~Client() {
        for (const Running& entry : running) curl_multi_remove_handle(multi.get(), entry.transfer->Handle());
    }

    bool IsBusy() const { return !running.empty() || !answers.empty(); }

    void Start(const HttpRequest& request, Http::Callback done) {
        auto transfer = std::make_unique<Transfer>(request);
        if (transfer->IsRefused() || curl_multi_add_handle(multi.get(), transfer->Handle()) != CURLM_OK)
            answers.push_back({transfer->Finish(CURLE_FAILED_INIT), std::move(done)});
        else
            running.push_back({std::move(transfer), std::move(done)});
    }

    std::vector<Answer> TakeAnswers() {
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining))
            if (message->msg == CURLMSG_DONE) Retire(message->easy_handle, message->data.result);
        return std::exchange(answers, {});
    }

private:
    struct Running {
        std::unique_ptr<Transfer> transfer;
        Http::Callback done;
    };

    void Retire(CURL* handle, CURLcode result) {
        const auto entry = std::ranges::find(running, handle, [](const Running& r) { return r.transfer->Handle(); });
        answers.push_back({entry->transfer->Finish(result), std::move(entry->done)});
        curl_multi_remove_handle(multi.get(), handle);
        running.erase(entry);
    }

    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
    std::vector<Running> running;
    std::vector<Answer> answers;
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
    Transfer transfer(request);
    return transfer.Finish(transfer.IsRefused() ? CURLE_FAILED_INIT : curl_easy_perform(transfer.Handle()));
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
