/*
 * Computes the MD5 of a file as text and logs that of the save when the first component wakes.
 * awake also registers that component, which instance then returns.
 */
#include "framework/debug/fCpr.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>

fCpr& fCpr::instance()
{
    return _instance ? *_instance : app().persistentRoot().addChild().add<fCpr>();
}

std::string fCpr::GetMD5HashFromFile(const std::string& fileName)
{
    try {
        const std::string bytes = readFile(fileName);
        std::array<unsigned char, 16> digest;
        if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
            throw std::runtime_error("MD5 is not available");
        // The format applies to each of the 16 bytes, and the padding keeps the length at 32: byte
        // 10 gives "0a".
        return fmt::format("{:02x}", fmt::join(digest, ""));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("GetMD5HashFromFile() fail,error:{}", error.what()));
    }
}

void fCpr::awake()
{
    // Later components neither replace the first nor log again.
    if (_instance)
        return;
    _instance = this;
    try {
        logDebug("{}", GetMD5HashFromFile(app().config.dataFolder + "/Save/GameData.sav"));
    } catch (const std::runtime_error& error) {
        logWarning("{}", error.what()); // A new player has no save yet.
    }
}
