// The font table of a Word 6.0 document (Sttbfffn): a 16-bit total length,
// then one record per font (its size less one, family and pitch, weight,
// character set, where an alternative name starts, the name).
#pragma once

#include <string>
#include <vector>

#include "word_sprms.h"

namespace winword::formats {

class FontTable : public FontNumbers {
public:
    FontTable();  // Times New Roman, Symbol and Arial, as documents start
    static FontTable parse(Bytes table);

    int number_of(const std::string& name) override;
    std::string name_of(int number) const override;
    std::vector<std::uint8_t> build() const;

private:
    std::vector<std::string> names_;
};

}  // namespace winword::formats
