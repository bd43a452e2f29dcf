/*
 * Loads a SQLite shared library by file name at run time and fills a Sqlite table with pointers to
 * its functions. load opens the library, resolves each function and checks the version, writing
 * the reason into `why` and closing the library again when any step fails. loadSqlite keeps every
 * library that loaded in a map keyed by file name, guarded by a mutex, so later calls for the same
 * file get the same table. A failed load is not stored and is tried again on the next call.
 */
#include "history/sqlite_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>

namespace quintabble::history {

namespace {

// The function `name` of the library `handle` into `to`; false when it has none of that name.
template <class Function> bool resolve(void* handle, const char* name, Function& to) {
    to = reinterpret_cast<Function>(::dlsym(handle, name));
    return to != nullptr;
}

std::optional<Sqlite> load(const std::string& file, std::string& why) {
    // RTLD_NOW resolves the library's own undefined symbols before dlopen returns, so a broken
    // library fails here rather than at some later call.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        why = "the SQLite library " + file + " cannot be loaded (" + (error ? error : "no reason given") + ")";
        return std::nullopt;
    }
    Sqlite s{};
    decltype(&::sqlite3_libversion_number) version = nullptr;
    const char* missing = nullptr;
    // Records only the first name that does not resolve and skips the lookups after it, so the
    // message names that one.
    const auto need = [&](const char* name, auto& to) {
        if (!missing && !resolve(handle, name, to)) missing = name;
    };
    need("sqlite3_libversion_number", version);
    need("sqlite3_open_v2", s.open_v2);
    need("sqlite3_close_v2", s.close_v2);
    need("sqlite3_busy_timeout", s.busy_timeout);
    need("sqlite3_extended_result_codes", s.extended_result_codes);
    need("sqlite3_exec", s.exec);
    need("sqlite3_errmsg", s.errmsg);
    need("sqlite3_errstr", s.errstr);
    need("sqlite3_prepare_v2", s.prepare_v2);
    need("sqlite3_finalize", s.finalize);
    need("sqlite3_step", s.step);
    need("sqlite3_bind_int", s.bind_int);
    need("sqlite3_bind_int64", s.bind_int64);
    need("sqlite3_bind_double", s.bind_double);
    need("sqlite3_bind_null", s.bind_null);
    need("sqlite3_bind_text", s.bind_text);
    need("sqlite3_bind_blob", s.bind_blob);
    need("sqlite3_column_int", s.column_int);
    need("sqlite3_column_int64", s.column_int64);
    need("sqlite3_column_double", s.column_double);
    need("sqlite3_column_text", s.column_text);
    need("sqlite3_column_blob", s.column_blob);
    need("sqlite3_column_bytes", s.column_bytes);
    need("sqlite3_column_type", s.column_type);
    if (missing) {
        why = "the library " + file + " is not SQLite (it has no " + missing + ")";
        ::dlclose(handle);
        return std::nullopt;
    }
    // The number is major*1000000 + minor*1000 + patch, so kOldestSqlite, 3033000, prints as 3.33.
    if (const int v = version(); v < kOldestSqlite) {
        ::dlclose(handle);
        why = "the SQLite library " + file + " is version " + std::to_string(v / 1000000) + "." +
              std::to_string(v / 1000 % 1000) + ", older than the game needs (" +
              std::to_string(kOldestSqlite / 1000000) + "." + std::to_string(kOldestSqlite / 1000 % 1000) + ")";
        return std::nullopt;
    }
    return s;
}

} // namespace

const Sqlite* loadSqlite(const std::string& file, std::string& why) {
    // A library once loaded is never let go: connections and statements of one that was unloaded
    // could not even be closed.
    static std::mutex mutex;
    static std::map<std::string, Sqlite> loaded;
    std::lock_guard lock(mutex);
    if (const auto found = loaded.find(file); found != loaded.end()) return &found->second;
    std::optional<Sqlite> s = load(file, why);
    // Map nodes never move and none is ever erased, so the returned pointer stays valid until the
    // program ends.
    return s ? &loaded.emplace(file, *s).first->second : nullptr;
}

} // namespace quintabble::history
