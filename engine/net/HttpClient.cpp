#include "engine/net/HttpClient.h"

namespace engine {

// Stand-in until the libcurl client arrives: every request ends at once as Error, so callers
// take their give-up paths and nothing leaves the machine.
// TODO(wire): the libcurl multi client replaces this file.

namespace {
const std::vector<uint8_t> NO_BYTES;
const std::string NO_HTTPS_CLIENT = "no HTTPS client in this build";
}  // namespace

HttpState HttpRequest::State() const {
    return HttpState::Error;
}

bool HttpRequest::WasConnected() const {
    return false;
}

long HttpRequest::Status() const {
    return 0;
}

const std::vector<uint8_t>& HttpRequest::Bytes() const {
    return NO_BYTES;
}

std::string HttpRequest::Text() const {
    return {};
}

const std::string& HttpRequest::ErrorText() const {
    return NO_HTTPS_CLIENT;
}

void HttpRequest::Abort() {}

detail::WaitAwaiter HttpRequest::Wait() {
    return NextFrame();
}

HttpClient::HttpClient(Engine&) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string&, const std::string&,
                                              const HttpOptions&) {
    return std::make_shared<HttpRequest>();
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string&, const HttpOptions&) {
    return std::make_shared<HttpRequest>();
}

void HttpClient::SetExtraCaFile(std::filesystem::path) {}

size_t HttpClient::PendingCount() const {
    return 0;
}

void HttpClient::OnEndOfFrame() {}

void HttpClient::OnShutdown() {}

}  // namespace engine
