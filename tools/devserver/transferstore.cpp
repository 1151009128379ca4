// Transfers kept as one JSON file each.
#include "devserver/transferstore.h"

#include "devserver/chunkstore.h"
#include "devserver/digest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace quillane::devserver {
namespace {

// Enough to make guessing a stolen record's password slow, little enough for tests to run quickly.
constexpr int passwordIterations = 50000;

} // namespace

void Transfer::setPassword(std::string_view password)
{
    passwordSalt = randomHex(16);
    passwordHash = passwordHashHex(password, passwordSalt, passwordIterations);
}

bool Transfer::checkPassword(std::string_view password) const
{
    return hasPassword() &&
           equalConstantTime(passwordHashHex(password, passwordSalt, passwordIterations), passwordHash);
}

std::string Transfer::accessKey() const
{
    return hmacSha256Hex(passwordHash, token);
}

bool isTransferToken(std::string_view text)
{
    return isLowerHex(text, 32);
}

TransferStore::TransferStore(std::filesystem::path root) : m_folder(root / "transfers")
{
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error)
        throw StorageError("Could not create a data folder: " + error.message());
}

std::string TransferStore::create(Transfer transfer)
{
    transfer.token = randomHex(16);
    nlohmann::json files = nlohmann::json::array();
    for (const TransferFile& file : transfer.files)
        files.push_back({{"name", file.name}, {"mime", file.mime}, {"size", file.size}, {"chunks", file.chunks}});
    nlohmann::json record = {{"files", std::move(files)},
                             {"recipients", transfer.recipients},
                             {"subject", transfer.subject},
                             {"created", transfer.createdAt}};
    if (transfer.hasPassword())
        record["password"] = {{"salt", transfer.passwordSalt}, {"hash", transfer.passwordHash}};
    if (transfer.expiresAt)
        record["expires"] = *transfer.expiresAt;

    const std::filesystem::path target = m_folder / (transfer.token + ".json");
    const std::filesystem::path temp = m_folder / (transfer.token + ".json.tmp");
    std::error_code error;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << record.dump();
        out.close();
        if (!out) {
            std::filesystem::remove(temp, error); // a full disk would otherwise fill up with empty ones
            throw StorageError("Could not store the transfer.");
        }
    }
    std::filesystem::rename(temp, target, error);
    if (error) {
        std::filesystem::remove(temp, error);
        throw StorageError("Could not store the transfer: " + error.message());
    }
    return transfer.token;
}

std::optional<Transfer> TransferStore::find(std::string_view token) const
{
    if (!isTransferToken(token))
        return std::nullopt;
    std::ifstream in(m_folder / (std::string(token) + ".json"), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json record = nlohmann::json::parse(text.str(), nullptr, false);
    try {
        Transfer transfer;
        transfer.token = std::string(token);
        for (const auto& file : record.at("files"))
            transfer.files.push_back({file.at("name").get<std::string>(), file.at("mime").get<std::string>(),
                                      file.at("size").get<std::int64_t>(),
                                      file.at("chunks").get<std::vector<std::string>>()});
        transfer.recipients = record.at("recipients").get<std::string>();
        transfer.subject = record.at("subject").get<std::string>();
        transfer.createdAt = record.at("created").get<std::int64_t>();
        if (record.contains("password")) {
            transfer.passwordSalt = record["password"].at("salt").get<std::string>();
            transfer.passwordHash = record["password"].at("hash").get<std::string>();
        }
        if (record.contains("expires"))
            transfer.expiresAt = record["expires"].get<std::int64_t>();
        for (const TransferFile& file : transfer.files) {
            for (const std::string& digest : file.chunks) {
                if (!isDigest(digest))
                    throw StorageError("The transfer's record is damaged.");
            }
        }
        return transfer;
    } catch (const nlohmann::json::exception&) {
        throw StorageError("The transfer's record is damaged.");
    }
}

} // namespace quillane::devserver
