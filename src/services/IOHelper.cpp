/*
 * Converts the saved record to and from its file: JSON, then AES-256, then Base64, and the same
 * steps backwards on loading. SetData() and GetData() are the two ends of that path. The tables
 * LISTS and NUMBERS drive both directions, so a field added to the record needs one row there to
 * be saved and loaded. Bad input at any step of loading throws a runtime_error through require(),
 * which GetData() passes on to its caller.
 */
#include "services/IOHelper.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>

// Used for both writing and reading, and aes() throws unless it is 32 bytes long. Saves written
// with another key can't be read.
const std::string_view IOHelper::haha = STARSTEP_SAVE_KEY;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t LARGEST_SAVE = 64 << 10;
constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t BLOCK_BYTES = 16;

// The names are the keys in the file. Under a changed name, old values would no longer be found,
// and without "roleBought" the whole record is refused.
constexpr std::pair<const char*, std::vector<int> DataOnDisk::*> LISTS[] = {
    {"roleBought", &DataOnDisk::roleBought},
    {"sevenDayRewards", &DataOnDisk::sevenDayRewards},
    {"bonusLevel", &DataOnDisk::bonusLevel},
};

struct Number {
    const char* name;
    int DataOnDisk::*field;
    bool isDay = false;
};
constexpr Number NUMBERS[] = {
    {"best", &DataOnDisk::best},
    {"coin", &DataOnDisk::coin},
    {"infiniteBest", &DataOnDisk::infiniteBest},
    {"passedIdx", &DataOnDisk::passedIdx},
    {"lastDateDay", &DataOnDisk::lastDateDay, true},
    {"lastDailyDay", &DataOnDisk::lastDailyDay, true},
    {"backupID", &DataOnDisk::backupID},
};

/// Saves have always held -1 for a day that never came, so the day whose number is -1, 31 December 1969, is written as
/// the number that no day has. The swap works both ways.
int dayOnDisk(int day)
{
    constexpr int NEVER_ON_DISK = -1;
    return day == engine::DateTime::NEVER ? NEVER_ON_DISK : day == NEVER_ON_DISK ? engine::DateTime::NEVER : day;
}

// Serves saving and loading alike, because dayOnDisk() undoes itself. In a field that isn't a day,
// -1 stays -1.
int onDisk(const Number& number, int value)
{
    return number.isDay ? dayOnDisk(value) : value;
}

void require(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toBase64(std::string_view bytes)
{
    // Each 3 bytes begun take 4 characters, and the encoder adds a closing zero: 16 bytes need 24
    // + 1. The resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), int(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text)
{
    // A text of nothing but line ends becomes empty, since npos + 1 is 0, and is refused below.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1); // editors add a line end
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(roomIn(bytes), bytesOf(text), int(text.size()));
    require(length > 0, "it is not Base64");
    // 24 characters decode to 18 bytes; if they end in "==", both tests hold and 16 remain.
    bytes.resize(length - text.ends_with("=") - text.ends_with("==")); // the decoder counts the padding
    // The decoder is lenient, for instance about leading blanks. Encoding again and comparing
    // admits only the exact form that toBase64() writes.
    require(toBase64(bytes) == text, "it is not Base64");
    return bytes;
}

// The order matters: cast to int, these are the 0 and 1 by which OpenSSL tells decrypting from
// encrypting.
enum class Way { Decrypt, Encrypt };

std::string aes(Way way, std::string_view input, std::string_view key)
{
    require(key.size() == KEY_BYTES, "the key must have 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher{EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes, so 20 bytes become 32, and 16 become 32 too. Without the spare
    // block the last step would write past the end.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    int body = 0, tail = 0;
    require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, bytesOf(key), nullptr, int(way)) &&
                EVP_CipherUpdate(cipher.get(), roomIn(output), &body, bytesOf(input), int(input.size())) &&
                EVP_CipherFinal_ex(cipher.get(), roomIn(output) + body, &tail),
            "its length, its padding or the key is wrong");
    output.resize(body + tail);
    return output;
}

int toInt(const Json& value)
{
    // The range is checked as a double, which holds every int exactly, before the conversion could
    // wrap: 2147483648 is refused. So is 3.0, which JSON keeps as a fraction.
    require(value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX,
            "it holds a bad number");
    return value.get<int>();
}

} // namespace

bool IOHelper::IsFileExists(const std::string& fileName)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileName, ignored);
}

bool IOHelper::IsDirectoryExists(const std::string& fileName)
{
    std::error_code ignored;
    return std::filesystem::is_directory(fileName, ignored);
}

// Makes missing parents too. A failure isn't reported.
void IOHelper::CreateDirectory(const std::string& fileName)
{
    std::error_code ignored;
    std::filesystem::create_directories(fileName, ignored);
}

void IOHelper::CreateFile(const std::string& fileName, std::string_view content)
{
    engine::writeFileAtomically(fileName, content);
}

void IOHelper::SetData(const std::string& fileName, const DataOnDisk& record)
{
    CreateFile(fileName, RijndaelEncrypt(SerializeObject(record), haha));
}

std::optional<DataOnDisk> IOHelper::GetData(const std::string& fileName)
{
    const std::string text = engine::readFile(fileName, LARGEST_SAVE);
    // Empty text means that there is no record. Any other text must decode completely, or the
    // exception reaches the caller.
    return text.empty() ? std::nullopt : std::optional{translate(text)};
}

std::string IOHelper::SerializeObject(const DataOnDisk& record)
{
    Json json;
    for (const auto& [name, list] : LISTS)
        json[name] = record.*list;
    for (const Number& number : NUMBERS)
        json[number.name] = onDisk(number, record.*number.field);
    return json.dump();
}

DataOnDisk IOHelper::DeserializeObject(std::string_view text)
{
    // Every record owns a role. Any other field may be absent, and then keeps its default.
    const Json json = Json::parse(text, nullptr, false);
    // Parsing was told not to throw; broken JSON gives a discarded value, which isn't an object
    // and so fails here like any other wrong content.
    require(json.is_object() && json.contains("roleBought"), "it holds no record");
    DataOnDisk record;
    for (const auto& [name, list] : LISTS) {
        if (!json.contains(name))
            continue;
        require(json[name].is_array(), "it holds a bad list");
        for (const Json& item : json[name])
            (record.*list).push_back(toInt(item));
    }
    // Keys that are in neither table are ignored.
    for (const Number& number : NUMBERS)
        if (json.contains(number.name))
            record.*number.field = onDisk(number, toInt(json[number.name]));
    return record;
}

std::string IOHelper::RijndaelEncrypt(std::string_view text, std::string_view key)
{
    return toBase64(aes(Way::Encrypt, text, key));
}

std::string IOHelper::RijndaelDecrypt(std::string_view base64, std::string_view key)
{
    // Undoes RijndaelEncrypt() from the outside in: Base64 first, then the cipher.
    return aes(Way::Decrypt, fromBase64(base64), key);
}

DataOnDisk IOHelper::translate(std::string_view data)
{
    return DeserializeObject(RijndaelDecrypt(data, haha));
}
