#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace common {

struct CsvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One row of a table. It lists its fields under the names that head their columns.
struct CsvRecord {
    struct Property {
        std::string_view name;
        std::variant<int*, float*, std::string*> field;

        /// Throws CsvError when the text is not of the field's type.
        void set(std::string_view cell) const;
    };

    virtual ~CsvRecord() = default;
    virtual std::vector<Property> properties() = 0;
};

/// A class of records, as the function that makes one.
using CsvRecordType = std::unique_ptr<CsvRecord> (*)();

template <class Record>
std::unique_ptr<CsvRecord> makeCsvRecord()
{
    return std::make_unique<Record>();
}

using CsvRowHandler = std::function<void(std::string_view firstCell, const CsvRecord& record)>;

/// Reads a header and then rows, up to a line that begins with "end" in any case. Lines end in CR LF, those that begin
/// with "//" are comments, and cells are neither quoted nor trimmed. Throws CsvError, naming the line.
void readCsv(std::string_view text, CsvRecordType type, const CsvRowHandler& onRow);

namespace CsvConfig {

inline constexpr const char* CSV_LEVEL = "Data/Level";
inline constexpr const char* CSV_PAGE = "Data/Page";
inline constexpr const char* CSV_PREFAB = "Data/PrefabList";

/// "3,4" gives 3 and 4, and the empty text nothing. Throws CsvError when a part is not a whole number.
std::vector<int> stringToIntArray(std::string_view s);

} // namespace CsvConfig
} // namespace common
