/*
 * Sends one form to a web server without ever blocking the caller. The constructor either refuses
 * the address or sets up a libcurl transfer, and each poll then pushes that transfer one step
 * until it has ended. Transfer holds all the state: the two curl handles, the reply that receive
 * fills as bytes arrive, and the outcome. Every way of ending, whether refusal, failed start, curl
 * error or finished reply, goes through end, so an empty error after the end means success.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

namespace engine {
namespace {

bool starts_with_scheme(std::string_view address, std::string_view scheme) {
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> result(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return result ? result.get() : "";
}

// The pairs {"a", "1 2"} and {"b", "x&y"} become "a=1%202&b=x%26y". Escaping both sides keeps a
// "&" or "=" in the data from being read as a separator.
std::string body_of(const FormPost::Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", escaped(name), escaped(value));
    return body;
}

/// Taking less than was offered ends the transfer.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& reply = *static_cast<std::string*>(target);
    // A reply of exactly the longest size still passes. Returning 0 for one byte more makes curl
    // fail with CURLE_WRITE_ERROR, which verdict words as a reply that is too long.
    if (reply.size() + count > FormPost::longest_reply) return 0;
    reply.append(bytes, count);
    return count;
}

} // namespace

bool is_web_address(std::string_view address) {
    const auto is_blank_or_control = [](unsigned char letter) { return letter <= ' ' || letter == '\x7F'; };
    return (starts_with_scheme(address, "http://") || starts_with_scheme(address, "https://")) &&
           std::ranges::none_of(address, is_blank_or_control);
}

struct FormPost::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    bool has_ended = false;
    std::string error;
    std::string reply;

    void begin(const std::string& url, const Form& form, std::chrono::milliseconds time_limit) {
        // The library starts itself here, so a run that asks for nothing never pays for that.
        easy.reset(curl_easy_init());
        multi.reset(curl_multi_init());
        if (!easy || !multi) return end("the network library did not start");

        CURL* const request = easy.get();
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        // The body is a temporary that dies with this statement, so curl must take its own copy.
        // This option also makes the request a POST.
        curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, body_of(form).c_str());
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
        // Curl keeps this address until the transfer ends, so a Transfer must not move while one
        // is under way.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &reply);
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit.count()));
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Abandons a name lookup that is under way instead of waiting for its thread.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        // Parsing the whole bundle of authorities takes several frames; from their folder only one is read.
        if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(request, CURLOPT_CAINFO, nullptr);
        curl_multi_add_handle(multi.get(), request);
    }

    void advance() {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &running); code != CURLM_OK)
            return end(curl_multi_strerror(code));
        int queued = 0;
        // Curl queues a message only once the transfer is done, and there is just one transfer
        // here, so one look per call is enough.
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) end(verdict(message->data.result));
    }

    std::string verdict(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "the reply is too long";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails. The
        // body of a failed answer stays in the reply.
        return status / 100 == 2 ? "" : fmt::format("the server answered with status {}", status);
    }

    void end(std::string failure) {
        has_ended = true;
        error = std::move(failure);
    }
};

FormPost::FormPost(const std::string& url, const Form& form, std::chrono::milliseconds time_limit)
    : transfer_(std::make_unique<Transfer>()) {
    if (is_web_address(url)) {
        transfer_->begin(url, form, time_limit);
    } else {
        transfer_->end("there is no server address");
    }
}

FormPost::~FormPost() {
    // The request must leave the multi handle before either is cleaned up. Both are null when the
    // address was refused.
    if (transfer_->multi && transfer_->easy) curl_multi_remove_handle(transfer_->multi.get(), transfer_->easy.get());
}

bool FormPost::poll() {
    // Once ended, the transfer is not touched again; after a refused address there is no multi
    // handle to advance.
    if (!transfer_->has_ended) transfer_->advance();
    return transfer_->has_ended;
}

const std::string& FormPost::error() const {
    return transfer_->error;
}

const std::string& FormPost::reply() const {
    return transfer_->reply;
}

} // namespace engine
