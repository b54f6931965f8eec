/*
 * Wraps one SQLite connection. OpenEx opens or creates a file, and the query methods run text SQL
 * on it. Every failure goes through RaiseDbException, which traces a message tagged by the kind
 * given at construction and then throws TKaDbException. ExecuteSimpleQueryEx reads a single value,
 * and TableExistsEx builds on it. KaquoteSql doubles quotes so a name can sit inside a SQL string
 * literal. mHandle is null whenever no database is open, and Close resets it together with
 * mFileName.
 */
#include "Common/Kalib/Kalibdb.h"

#include <sqlite3.h>

#include "Common/Kalib/Kalibutils.h"
#include "platform/os/Cp1252.h"

namespace {

// Finalizes on every way out of a query, exceptions included.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement() = default;
  // Copying is deleted, so only one object ever finalizes a given statement.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

// mKind decides whether OpenEx may open at all (only the SQLite kind) and which prefix
// RaiseDbException traces.
TKaDb::TKaDb(int kind) : mKind(kind) {}

TKaDb::~TKaDb() {
  Katrace("TKaDb Information : Destructor");
  // Close returns false and does nothing when no database is open, so an unopened object closes
  // nothing here.
  Close();
}

void TKaDb::OpenEx(const std::string& fileName) {
  if (!IsSqlite()) RaiseDbException(fileName, ErrorText(SQLITE_MISUSE));
  // Any database already open is closed first, so a failed open leaves the object closed rather
  // than still on the old file.
  Close();
  sqlite3* handle = nullptr;
  const int rc =
      sqlite3_open_v2(os::Cp1252ToUtf8(fileName).c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(handle);  // the engine may hand out a handle even when it fails
    RaiseDbException(fileName, ErrorText(rc));
  }
  // The handle is stored only after success, so IsOpen stays false after a throw.
  mHandle = handle;
  mFileName = fileName;
}

bool TKaDb::Close() {
  if (!IsOpen()) return false;
  sqlite3_close(mHandle);
  mHandle = nullptr;
  mFileName.clear();
  return true;
}

void TKaDb::ExecuteQueryEx(const std::string& sql) {
  if (!IsOpen()) return;
  // sqlite3_exec runs every statement in sql in turn. With no callback, any rows they return are
  // discarded.
  const int rc = sqlite3_exec(mHandle, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) RaiseDbException(sql, ErrorText(rc));
}

std::string TKaDb::ExecuteSimpleQueryEx(const std::string& sql) {
  if (!IsOpen() || sql.empty()) return std::string();

  Statement stmt;
  // Passing the length spares a scan for the terminator. Only the first statement is prepared, and
  // any text after it is ignored.
  const int prepared = sqlite3_prepare_v2(mHandle, sql.data(), int(sql.size()), &stmt.handle, nullptr);
  if (prepared != SQLITE_OK) RaiseDbException(sql, ErrorText(prepared));
  // Only blanks or comments: there is no statement, so no row either.
  if (stmt.handle == nullptr) return std::string();

  // A column count other than one only traces a warning; column 0 is still read if a row comes
  // back.
  if (sqlite3_column_count(stmt.handle) != 1)
    Katrace("SQLite | TKaDb Warning : ExecuteSimpleQueryEx - sql not valid in ExecuteSimpleQueryEx --- " + sql);

  // Only the first row is stepped, and DONE means there is no row, which gives an empty result. A
  // throw here still finalizes the statement through Statement's destructor.
  const int stepped = sqlite3_step(stmt.handle);
  if (stepped != SQLITE_OK && stepped != SQLITE_ROW && stepped != SQLITE_DONE)
    RaiseDbException(sql, ErrorText(stepped));

  std::string result;
  if (stepped == SQLITE_ROW) {
    // A NULL value gives a null pointer and therefore an empty result. The byte count is taken
    // after the text so that it matches that text, and embedded zeros are kept.
    if (const unsigned char* text = sqlite3_column_text(stmt.handle, 0))
      result.assign(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(stmt.handle, 0)));
  }
  return result;
}

bool TKaDb::TableExistsEx(const std::string& table) {
  // Example: table a'b becomes name='a''b'. COLLATE NOCASE matches the name in any letter case,
  // and the count reads back as "1" only when the table exists.
  return ExecuteSimpleQueryEx("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='" +
                              KaquoteSql(table) + "' COLLATE NOCASE") == "1";
}

std::string TKaDb::ErrorText(int code) {
  // Gives texts for SQLite's primary result codes 0 to 23 and for 100 and 101. Any other code,
  // extended codes included, gets the generic text.
  switch (code) {
    case 0: return "Successful result";
    case 1: return "SQL error or missing database";
    case 2: return "An internal logic error in SQLite";
    case 3: return "Access permission denied";
    case 4: return "Callback routine requested an abort";
    case 5: return "The database file is locked";
    case 6: return "A table in the database is locked";
    case 7: return "A malloc() failed";
    case 8: return "Attempt to write a readonly database";
    case 9: return "Operation terminated by sqlite_interrupt()";
    case 10: return "Some kind of disk I/O error occurred";
    case 11: return "The database disk image is malformed";
    case 12: return "(Internal Only) Table or record not found";
    case 13: return "Insertion failed because database is full";
    case 14: return "Unable to open the database file";
    case 15: return "Database lock protocol error";
    case 16: return "(Internal Only) Database table is empty";
    case 17: return "The database schema changed";
    case 18: return "Too much data for one row of a table";
    case 19: return "Abort due to contraint violation";
    case 20: return "Data type mismatch";
    case 21: return "Library used incorrectly";
    case 22: return "Uses OS features not supported on host";
    case 23: return "Authorization denied";
    case 100: return "sqlite_step() has another row ready";
    case 101: return "sqlite_step() has finished executing";
    default: return "SQL Error N.C";
  }
}

void TKaDb::RaiseDbException(const std::string& sql, const std::string& error) const {
  // A kind other than these two traces nothing, but the exception is still thrown.
  if (mKind == KindSqlite)
    Katrace("SQLite |TKaDatabase Error (exception) : " + error + " --- " + sql);
  else if (mKind == KindIbx)
    Katrace("IBX |TKaDatabase Error (exception) : " + error + " --- " + sql);
  throw TKaDbException(sql, error);
}

std::string KaquoteSql(const std::string& text) {
  std::string quoted;
  // No surrounding quotes are added: it's becomes it''s, for the caller to place inside '...'. The
  // reserve leaves room for a few doubled quotes.
  quoted.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted;
}
