// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_record_files.h"

#include <emscripten.h>

#include <cstdlib>

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
EM_JS(int, vemo_store_has, (const char* name), { return Module.vemoPage.storeHas(UTF8ToString(name)) ? 1 : 0; });

// "" when stored, else why not (a full or refused storage).
EM_JS(int, vemo_store_holds, (const char* name, const char* bytes, int size), {
    return Module.vemoPage.storeHolds(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});

// "" when stored, else why not (a full or refused storage).
EM_JS(char*, vemo_store_put, (const char* name, const char* bytes, int size), {
    const why = Module.vemoPage.storePut(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
    const length = lengthBytesUTF8(why) + 1;
    const out = _malloc(length);
    stringToUTF8(why, out, length);
    return out;
});
// clang-format on

namespace vemo {

bool WebRecordFiles::exists(const std::string& name) const { return vemo_store_has(name.c_str()) != 0; }

bool WebRecordFiles::holds(const std::string& name, const std::string& bytes) const {
    return vemo_store_holds(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

RecordFiles::Created WebRecordFiles::create(const std::string& name, const std::string& bytes, std::string& error) {
    if (exists(name)) return Created::AlreadyExists;
    char* why = vemo_store_put(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    // The reason was allocated with _malloc on the JavaScript side and belongs to the caller, so
    // it is copied before it is freed.
    error = why;
    std::free(why);
    return error.empty() ? Created::Yes : Created::Failed;
}

}  // namespace vemo
