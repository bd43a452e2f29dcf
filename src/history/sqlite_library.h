#pragma once
// SQLite, loaded on the history's first use rather than linked: the game starts without it in
// memory, and a history is usually first needed after the window is on the screen (a finished
// game, the Statistics screen). The library is the system's own, "libsqlite3.so.0", found where
// the dynamic linker finds any library; it stays loaded until the program ends. Only its types
// and constants come from its header; every function the history calls is one of the pointers
// below, each resolved when the library is loaded.

#include <sqlite3.h>

#include <string>

namespace quintabble::history {

// The oldest version whose SQL the history speaks (the "sqlite_schema" table's name).
inline constexpr int kOldestSqlite = 3033000;

struct Sqlite {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_extended_result_codes) extended_result_codes;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errstr) errstr;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_bind_int) bind_int;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_double) bind_double;
    decltype(&::sqlite3_bind_null) bind_null;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_bind_blob) bind_blob;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_double) column_double;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_type) column_type;
};

// The library `file` (the system's "libsqlite3.so.0" but in tests) with every function above, loaded by the first
// call and kept for the later ones (from any thread); null when it cannot be loaded, lacks one of
// them or is older than kOldestSqlite, and then `why` says which, for a message. A load that
// failed is tried afresh by the next call.
const Sqlite* loadSqlite(const std::string& file, std::string& why);

} // namespace quintabble::history
