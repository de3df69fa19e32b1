// The outcomes the model's steps give, as the exports report them: a result, a record written
// under the capacity rule or left untouched, and the texts exports write.
#pragma once

#include <stdint.h>

#include <string>

#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"

namespace model {

inline int32_t truth(bool value) {
    return value ? kTrue : 0;
}

inline Outcome result(int32_t value) {
    Outcome o;
    o.hasResult = true;
    o.result = value;
    return o;
}

// A record the export may write: what it holds afterwards under the capacity rule.
inline Outcome written(int32_t value, const std::string& text, uint32_t capacity) {
    Outcome o = result(value);
    o.write = capacity == 0 ? kUntouched : kWritten;
    o.text = fitText(text, capacity);
    return o;
}

inline Outcome untouched(int32_t value) {
    Outcome o = result(value);
    o.write = kUntouched;
    return o;
}

// A status (-1, 0 or 1) or a count as the exports return it; 0 for all without the services.
inline int32_t reading(bool services, int32_t value) {
    return services ? intToNumber(value) : 0;
}

// A 64-bit value, such as a Steam ID, as decimal ASCII digits.
inline std::string decimal(uint64_t id) {
    return std::to_string(static_cast<unsigned long long>(id));
}

} // namespace model
