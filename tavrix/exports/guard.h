// The one order in which every export guards what it delegates: first its service, then its
// string records, then the call.
//
// Until its service exists an export gives its row's "no service" result; for a string record
// that is missing or has no buffer it gives its row's refused result (export_list.h); in
// either case it calls nothing. Each guard reads the service and both results from the
// export's own row, named by its tag: row::getStatInt. A row with a string argument cannot use
// a guard without its record.
#pragma once

#include "tavrix/exports/services.h"

namespace script_export {

// A row's columns as the EngineNumber the export returns; 0 when the export then does nothing.
constexpr EngineNumber resultOf(int32_t column) {
    return column == kNothing || column == kNa ? kEngineFalse
                                               : static_cast<EngineNumber>(column * 1024);
}

// How many string records a row's argument kinds name.
template <typename... Kinds> constexpr int recordsOf() {
    return (0 + ... + (Kinds::kind != Argument::NumberIn ? 1 : 0));
}

// row::name: the guards' view of the row of export `name`.
namespace row {
#define TAVRIX_ROW_TAG(name, result, service, noService, refused, ...)                             \
    struct name {                                                                                  \
        static constexpr Service kService = Service::service;                                      \
        static constexpr EngineNumber kNoService = resultOf(noService);                            \
        static constexpr EngineNumber kRefused = resultOf(refused);                                \
        static constexpr int kRecords = recordsOf<__VA_ARGS__>();                                  \
    };
TAVRIX_SCRIPT_EXPORTS(TAVRIX_ROW_TAG)
#undef TAVRIX_ROW_TAG
} // namespace row

} // namespace script_export

namespace row = script_export::row;

// What an export whose row has no result returns: a script must not rely on it.
constexpr EngineNumber kNoResult = kEngineFalse;

// An export of a service without a string record: call(service).
template <typename Row, typename Call> EngineNumber withService(Call call) {
    static_assert(Row::kRecords == 0, "an export with a string record refuses a missing one");
    auto* service = ServiceOf<Row::kService>::instance();
    if (service == nullptr)
        return Row::kNoService;
    return call(*service);
}

// An export of a service with one string record: call(service, the record's text).
template <typename Row, typename Call>
EngineNumber withService(const EngineString* record, Call call) {
    static_assert(Row::kRecords == 1, "every string record is tested");
    auto* service = ServiceOf<Row::kService>::instance();
    if (service == nullptr)
        return Row::kNoService;
    const char* text = engineStringText(record);
    if (text == nullptr)
        return Row::kRefused;
    return call(*service, text);
}

// The same with two: call(service, the first record's text).
template <typename Row, typename Call>
EngineNumber withService(const EngineString* record, const EngineString* second, Call call) {
    static_assert(Row::kRecords == 2, "every string record is tested");
    auto* service = ServiceOf<Row::kService>::instance();
    if (service == nullptr)
        return Row::kNoService;
    const char* text = engineStringText(record);
    if (text == nullptr || engineStringText(second) == nullptr)
        return Row::kRefused;
    return call(*service, text);
}

// A lifecycle export, which has no service, with one string record: call().
template <typename Row, typename Call>
EngineNumber withRecord(const EngineString* record, Call call) {
    static_assert(Row::kService == script_export::Service::Lifecycle, "a service is tested first");
    static_assert(Row::kRecords == 1, "every string record is tested");
    if (engineStringText(record) == nullptr)
        return Row::kRefused;
    return call();
}
