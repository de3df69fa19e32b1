// Finding an export of the table by name, and calling it with the arguments its kinds take,
// through a pointer of its own signature. Neither allocates, so both may run inside a counted
// region.
#include "tests/alloc/export_table.h"

#include <string.h>

namespace alloc_test {

const Export* findExport(const char* name) {
    for (const Export& e : kExports)
        if (strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}

EngineNumber callExport(const Export& e, EngineNumber a, EngineNumber b, EngineString* s) {
    const char* k = e.arguments;
    if (k[0] == '\0')
        return reinterpret_cast<Fn0>(e.fn)();
    if (strcmp(k, "n") == 0)
        return reinterpret_cast<FnN>(e.fn)(a);
    if (strcmp(k, "nn") == 0)
        return reinterpret_cast<FnNN>(e.fn)(a, b);
    if (strcmp(k, "s") == 0)
        return reinterpret_cast<FnS>(e.fn)(s);
    return reinterpret_cast<FnNS>(e.fn)(a, s);
}

} // namespace alloc_test
