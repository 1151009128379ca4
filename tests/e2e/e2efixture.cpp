// What the end-to-end tests share.
#include "e2efixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdexcept>

namespace quillane::test {

std::size_t SendResult::count(const std::string& prefix) const
{
    return static_cast<std::size_t>(std::count_if(reports.begin(), reports.end(),
                                                  [&](const std::string& text) { return text.starts_with(prefix); }));
}

SendResult sendFiles(const std::string& server, const std::string& key, const std::vector<std::string>& paths,
                     const std::string& password, std::int64_t expiryDays)
{
    SendResult result;
    QuillaneClient client(server, key);
    result.link =
        client.uploadAndCreate(paths, "", password, "", expiryDays,
                               [&](const QuillaneClient::Report& report) { result.reports.push_back(report.text); });
    return result;
}

std::string HttpAnswer::header(const std::string& name) const
{
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

HttpAnswer request(const std::string& url, const std::string& method, const std::string& path, const std::string& body,
                   const std::vector<std::pair<std::string, std::string>>& headers)
{
    httplib::Client client(url);
    client.set_url_encode(false); // paths go out exactly as the test wrote them
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    for (const auto& [name, value] : headers)
        request.set_header(name, value);
    if (!body.empty() && !request.has_header("Content-Type"))
        request.set_header("Content-Type", "application/octet-stream");
    const httplib::Result result = client.send(request);
    HttpAnswer answer;
    if (!result)
        return answer;
    answer.status = result->status;
    answer.body = result->body;
    for (const auto& [name, value] : result->headers)
        answer.headers.emplace(name, value);
    return answer;
}

std::vector<std::pair<std::string, std::string>> linksOnPage(const std::string& html)
{
    std::vector<std::pair<std::string, std::string>> links;
    const std::string anchor = "<a href=\"";
    for (std::size_t at = html.find(anchor + "/t/"); at != std::string::npos; at = html.find(anchor + "/t/", at + 1)) {
        const std::size_t hrefEnd = html.find("\">", at);
        const std::size_t textEnd = html.find("</a>", hrefEnd);
        if (hrefEnd == std::string::npos || textEnd == std::string::npos)
            break;
        const std::string href = html.substr(at + anchor.size(), hrefEnd - at - anchor.size());
        links.emplace_back(html.substr(hrefEnd + 2, textEnd - hrefEnd - 2), href);
    }
    return links;
}

bool isTransferLink(const std::string& link, const std::string& server)
{
    const std::string prefix = server + "/t/";
    return link.starts_with(prefix) && link.size() == prefix.size() + 32 &&
           std::all_of(link.begin() + static_cast<std::ptrdiff_t>(prefix.size()), link.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string pathOf(const std::string& link, const std::string& server)
{
    if (!link.starts_with(server + "/"))
        throw std::runtime_error("link " + link + " is not on " + server);
    return link.substr(server.size());
}

std::vector<std::string> chunkDigests(const std::string& path)
{
    const std::string content = readFile(path);
    std::vector<std::string> digests;
    const TempDir scratch;
    for (std::size_t start = 0; start < content.size(); start += QuillaneClient::chunkSize) {
        const std::string piece =
            scratch.write("piece", std::string_view(content).substr(start, QuillaneClient::chunkSize));
        digests.push_back(sha256sumOf(piece));
    }
    return digests;
}

} // namespace quillane::test
