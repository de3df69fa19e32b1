/*
 * Builds the input string records and later tells whether they were touched. The constructor puts
 * fixed marks in the host fields and keeps a second copy of the buffer; intact() holds the
 * record's marks, pointer, capacity and bytes against these.
 */
#include "tests/model/records.h"

#include <string.h>

#include "tests/model/step_values.h"

namespace model {

namespace {
void setHostFields(EngineString& r) {
    r.hostFields[0] = 11;
    r.hostFields[1] = 22;
    r.hostFields[2] = 33;
}
bool hostFieldsIntact(const EngineString& r) {
    return r.hostFields[0] == 11 && r.hostFields[1] == 22 && r.hostFields[2] == 33;
}
} // namespace

InputRecord::InputRecord(const std::string& text, int shape) : shape_(shape), record_() {
    setHostFields(record_);
    if (shape == kInNullBuffer) {
        record_.chars = nullptr;
        record_.capacity = 64;
        return;
    }
    // Only the roomy shape gets spare bytes: "Ten" has capacity 4 at an exact fit and 44 when
    // roomy, the spare ones being 'Z'.
    const size_t room = shape == kInRoomy ? 40 : 0;
    bytes_.assign(text.size() + 1 + room, 'Z');
    memcpy(bytes_.data(), text.c_str(), text.size() + 1);
    original_ = bytes_;
    record_.chars = bytes_.data();
    record_.capacity = static_cast<int32_t>(bytes_.size());
}

bool InputRecord::intact() const {
    if (!hostFieldsIntact(record_))
        return false;
    if (shape_ == kInNullBuffer)
        return record_.chars == nullptr && record_.capacity == 64;
    return record_.chars == bytes_.data() &&
           static_cast<size_t>(record_.capacity) == bytes_.size() && bytes_ == original_;
}

} // namespace model
