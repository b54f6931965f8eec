/*
 * Tests the message catalogue TKaMessage: looking up a text by section and name with a default,
 * caching those answers, an override database read first on every lookup, and an update mode that
 * writes the defaults back into the database. The catalogue is one shared instance, so the fixture
 * releases both databases and turns update mode off before and after every test, and routes the
 * library's traces into traces. Watch hooks SQLite's statement trace of a database into a list, so
 * a test can assert exactly which SQL a lookup ran, or that it ran none. KacommonMessage(n,
 * default) looks up section Common under n written with at least three digits.
 */
#include "Common/Kalib/Kalibmessages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Common/Kalib/Kalibutils.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Every statement the engine runs on a database, in order.
int RecordStatement(unsigned, void* context, void*, void* sql) {
  // Callback for SQLITE_TRACE_STMT: the fourth argument is the statement's text and context is the
  // Texts list given to Watch, so the logs hold only the statements the catalogue itself sent.
  const char* text = static_cast<const char*>(sql);
  if (text[0] != '-' || text[1] != '-')  // trigger bodies are reported as comments
    static_cast<Texts*>(context)->push_back(text);
  return 0;
}

class KalibmessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears whatever an earlier test left, since every test shares TKaMessage::Instance.
    Reset();
    KasetTraceSink([this](const std::string& text) { traces.push_back(text); });
  }
  void TearDown() override {
    Reset();
    // An empty sink stops traces from reaching this fixture's vector once the fixture is gone.
    KasetTraceSink({});
  }
  static void Reset() {
    TKaMessage& catalogue = TKaMessage::Instance();
    catalogue.ReleaseDb();
    catalogue.ReleaseDbOverride();
    // Update mode is part of the shared state and would otherwise carry into the next test.
    catalogue.SetUpdateDefaults(false);
  }

  // A new in-memory database with TMESSAGE and the given rows.
  static SmartPtr<TKaDb> MakeDb(const std::vector<std::array<std::string, 3>>& rows = {}) {
    // OpenDbEx creates the TMESSAGE table; each value passes through KaquoteSql so rows holding
    // quotes, such as the section It's, insert intact.
    SmartPtr<TKaDb> db = TKaMessage::OpenDbEx(":memory:");
    for (const auto& r : rows)
      db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('" + KaquoteSql(r[0]) + "','" + KaquoteSql(r[1]) + "','" +
                         KaquoteSql(r[2]) + "')");
    return db;
  }

  // From now on the statements run on db go to log.
  static void Watch(const SmartPtr<TKaDb>& db, Texts& log) {
    // A later call on the same database replaces the earlier hook, so only the most recent log
    // fills; log must outlive any statement later run on db.
    log.clear();
    sqlite3_trace_v2(db->GetHandle(), SQLITE_TRACE_STMT, RecordStatement, &log);
  }

  // The exact text of the catalogue's lookup statement; logs are compared with it string for
  // string, so it holds only for a section and name without quotes.
  static std::string Read(const std::string& section, const std::string& name) {
    return "SELECT C_VALUE FROM TMESSAGE WHERE C_SECTION='" + section + "' AND C_NAME='" + name + "'";
  }

  TKaMessage& catalogue = TKaMessage::Instance();
  Texts traces;
  Texts log;
};

// With no main database attached the override is not even read: every lookup returns its default,
// nothing is cached and the override's log stays empty.
TEST_F(KalibmessagesTest, WithoutCatalogueEveryLookupIsItsDefault) {
  Texts overrideLog;
  SmartPtr<TKaDb> over = MakeDb({{"Common", "066", "Yes"}});
  ASSERT_TRUE(catalogue.AttachDbOverride(over));
  Watch(over, overrideLog);
  EXPECT_EQ(KacommonMessage(66, "Oui"), "Oui");
  EXPECT_EQ(catalogue.GetMessage("Any", "thing", "fallback"), "fallback");
  EXPECT_EQ(TKaMessage::CacheSize(), 0u);
  EXPECT_TRUE(overrideLog.empty());
}

// Only the first lookup of a key queries; the answer is cached even when it is the default for a
// missing row, and a missing row is not traced as an error.
TEST_F(KalibmessagesTest, FirstLookupCachesAndLaterOnesDoNotQuery) {
  SmartPtr<TKaDb> db = MakeDb({{"Common", "001", "Okay"}});
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);

  EXPECT_EQ(KacommonMessage(1, "Ok"), "Okay");
  EXPECT_EQ(KacommonMessage(60, "Information"), "Information");  // no row: the default is cached
  EXPECT_EQ(log, (Texts{Read("Common", "001"), Read("Common", "060")}));
  EXPECT_EQ(TKaMessage::CacheSize(), 2u);
  EXPECT_TRUE(TKaMessage::IsCached("Common", "060"));
  EXPECT_FALSE(TKaMessage::IsCached("common", "060"));  // keys keep their case

  // A row added after caching stays unseen: the cached default still answers and no statement
  // runs.
  db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('Common','060','Info')");
  log.clear();
  EXPECT_EQ(KacommonMessage(1, "Ok"), "Okay");
  EXPECT_EQ(KacommonMessage(60, "Information"), "Information");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(traces.empty());

  // A new catalogue starts afresh.
  catalogue.ReleaseDb();
  EXPECT_EQ(TKaMessage::CacheSize(), 0u);
  ASSERT_TRUE(catalogue.AttachDb(db));
  EXPECT_EQ(KacommonMessage(60, "Information"), "Info");
}

TEST_F(KalibmessagesTest, CommonNamesHaveAtLeastThreeDigits) {
  SmartPtr<TKaDb> db = MakeDb();
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);
  // 1 gives 001, 60 gives 060, 1234 keeps all four digits and -5 gives -05, the sign counting
  // towards the three.
  for (int number : {1, 60, 1234, -5}) KacommonMessage(number, "x");
  EXPECT_EQ(log, (Texts{Read("Common", "001"), Read("Common", "060"), Read("Common", "1234"), Read("Common", "-05")}));
}

// The override is read on every lookup and before the cache, which is why 066 turns from Ja to Yes
// although Ja was cached. Two rounds of two lookups give four override reads, while the main
// database is read once per key.
TEST_F(KalibmessagesTest, OverrideWinsOnEveryLookupAndIsNeverCached) {
  Texts overrideLog;
  SmartPtr<TKaDb> db = MakeDb({{"Common", "066", "Ja"}, {"Common", "067", "Nein"}});
  SmartPtr<TKaDb> over = MakeDb({{"Common", "066", "Yes"}, {"Common", "067", ""}});
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);
  EXPECT_EQ(KacommonMessage(66, "Oui"), "Ja");  // cached before the override comes
  ASSERT_TRUE(catalogue.AttachDbOverride(over));
  Watch(over, overrideLog);

  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(KacommonMessage(66, "Oui"), "Yes");
    EXPECT_EQ(KacommonMessage(67, "Non"), "Nein");  // an empty override text does not count
  }
  EXPECT_EQ(overrideLog.size(), 4u);
  // 067 was read once from the main database and then served from its cache in the second round,
  // since the override had no usable text for it.
  EXPECT_EQ(log, (Texts{Read("Common", "066"), Read("Common", "067")}));
  EXPECT_EQ(TKaMessage::CacheSize(), 2u);

  // An override that cannot be read counts as no override.
  over->ExecuteQueryEx("DROP TABLE TMESSAGE");
  // With the override's table gone its read fails and the cached Ja answers.
  EXPECT_EQ(KacommonMessage(66, "Oui"), "Ja");

  catalogue.ReleaseDbOverride();
  EXPECT_EQ(KacommonMessage(66, "Oui"), "Ja");
}

// With the table gone the read fails: the default is returned, one SQLite error trace names the
// statement, and nothing is cached, so the next lookup asks again.
TEST_F(KalibmessagesTest, FailingReadGivesTheDefaultAndCachesNothing) {
  SmartPtr<TKaDb> db = MakeDb();
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);
  db->ExecuteQueryEx("DROP TABLE TMESSAGE");
  traces.clear();

  EXPECT_EQ(catalogue.GetMessage("S", "N", "default"), "default");
  EXPECT_EQ(TKaMessage::CacheSize(), 0u);
  EXPECT_EQ(traces, Texts{"SQLite |TKaDatabase Error (exception) : SQL error or missing database --- " + Read("S", "N")});

  // The next lookup asks again.
  TKaMessage::CreateMessageTableEx(*db);
  db->ExecuteQueryEx("INSERT INTO TMESSAGE VALUES ('S','N','stored')");
  EXPECT_EQ(catalogue.GetMessage("S", "N", "default"), "stored");
  EXPECT_EQ(TKaMessage::CacheSize(), 1u);
}

// In update mode each lookup reads the row and returns the default whatever it finds, and nothing
// is cached. An equal row is left alone; a missing or different one is replaced by the default
// inside savepoint KAMESSAGE_REWRITE, a delete then an insert, and only a different one is traced,
// as default <> stored.
TEST_F(KalibmessagesTest, UpdateModeWritesTheDefaultsBack) {
  SmartPtr<TKaDb> db = MakeDb({{"Common", "066", "Oui"}, {"Common", "067", "Nope"}});
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);
  catalogue.SetUpdateDefaults(true);
  EXPECT_TRUE(catalogue.GetUpdateDefaults());

  // Equal: nothing traced, nothing written.
  EXPECT_EQ(KacommonMessage(66, "Oui"), "Oui");
  EXPECT_EQ(log, Texts{Read("Common", "066")});
  EXPECT_TRUE(traces.empty());

  // Missing: no trace, but removed and stored (the quote doubled in the stored text).
  log.clear();
  EXPECT_EQ(KacommonMessage(65, "Question (l'Attention)"), "Question (l'Attention)");
  EXPECT_EQ(log, (Texts{Read("Common", "065"), "SAVEPOINT KAMESSAGE_REWRITE",
                        "DELETE FROM TMESSAGE WHERE C_SECTION='Common' AND C_NAME='065'",
                        "INSERT INTO TMESSAGE VALUES('Common','065','Question (l''Attention)')",
                        "RELEASE KAMESSAGE_REWRITE"}));
  EXPECT_TRUE(traces.empty());

  // Different: traced and rewritten.
  log.clear();
  EXPECT_EQ(KacommonMessage(67, "Non"), "Non");
  EXPECT_EQ(traces, Texts{"TKaMessage Error : (Common,067) Non <> Nope"});
  // The same five statements as for the missing row: read, savepoint, delete, insert, release.
  EXPECT_EQ(log.size(), 5u);

  EXPECT_EQ(TKaMessage::CacheSize(), 0u);
  EXPECT_EQ(db->ExecuteSimpleQueryEx(Read("Common", "065")), "Question (l'Attention)");
  EXPECT_EQ(db->ExecuteSimpleQueryEx(Read("Common", "067")), "Non");
  // Rows 065, 066 and 067: the rewrite replaced rows rather than adding them.
  EXPECT_EQ(db->ExecuteSimpleQueryEx("SELECT COUNT(*) FROM TMESSAGE"), "3");

  // Back to normal lookups: now served from the database and cached.
  catalogue.SetUpdateDefaults(false);
  // The normal lookup returns the stored Non, not its own default Autre.
  EXPECT_EQ(KacommonMessage(67, "Autre"), "Non");
  EXPECT_EQ(TKaMessage::CacheSize(), 1u);
}

// The trigger makes the delete abort: the catalogue rolls back to its savepoint, releases it and
// skips the insert, so the old row stays. The lookup still returns the default; the mismatch trace
// comes first, then the SQLite error.
TEST_F(KalibmessagesTest, UpdateModeSwallowsWriteFailuresAndSkipsTheStore) {
  SmartPtr<TKaDb> db = MakeDb({{"Common", "067", "Nope"}});
  db->ExecuteQueryEx("CREATE TRIGGER KEEP BEFORE DELETE ON TMESSAGE BEGIN SELECT RAISE(ABORT, 'kept'); END");
  ASSERT_TRUE(catalogue.AttachDb(db));
  Watch(db, log);
  catalogue.SetUpdateDefaults(true);

  EXPECT_EQ(KacommonMessage(67, "Non"), "Non");
  EXPECT_EQ(log, (Texts{Read("Common", "067"), "SAVEPOINT KAMESSAGE_REWRITE",
                        "DELETE FROM TMESSAGE WHERE C_SECTION='Common' AND C_NAME='067'",
                        "ROLLBACK TO KAMESSAGE_REWRITE", "RELEASE KAMESSAGE_REWRITE"}));
  EXPECT_EQ(db->ExecuteSimpleQueryEx(Read("Common", "067")), "Nope");
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(traces[0], "TKaMessage Error : (Common,067) Non <> Nope");
  // rfind at position 0 tests that the trace starts with this prefix; the rest carries SQLite's
  // error text.
  EXPECT_EQ(traces[1].rfind("SQLite |TKaDatabase Error (exception) : ", 0), 0u);
}

// A store that fails after the remove succeeded takes the remove back: the row stays, inside a
// transaction of the program's own as well as outside one.
TEST_F(KalibmessagesTest, UpdateModeKeepsTheRowWhenTheStoreFails) {
  SmartPtr<TKaDb> db = MakeDb({{"Common", "067", "Nope"}});
  // Every insert aborts, so the store fails after the delete has succeeded.
  db->ExecuteQueryEx("CREATE TRIGGER REFUSE BEFORE INSERT ON TMESSAGE BEGIN SELECT RAISE(ABORT, 'full'); END");
  ASSERT_TRUE(catalogue.AttachDb(db));
  catalogue.SetUpdateDefaults(true);

  EXPECT_EQ(KacommonMessage(67, "Non"), "Non");
  EXPECT_EQ(db->ExecuteSimpleQueryEx(Read("Common", "067")), "Nope");

  // Inside the program's own transaction the savepoint is nested: rolling back to it undoes only
  // the delete, and COMMIT then keeps the original row.
  db->ExecuteQueryEx("BEGIN");
  EXPECT_EQ(KacommonMessage(67, "Non"), "Non");
  db->ExecuteQueryEx("COMMIT");
  EXPECT_EQ(db->ExecuteSimpleQueryEx(Read("Common", "067")), "Nope");
}

// The cache tells messages apart by section and name, even where both joined by a dot agree.
TEST_F(KalibmessagesTest, CacheKeysDoNotConfuseSectionAndName) {
  // Both rows would share the key a.b.c if section and name were joined by a dot; each lookup gets
  // its own row and two entries are cached.
  SmartPtr<TKaDb> db = MakeDb({{"a.b", "c", "first"}, {"a", "b.c", "second"}});
  ASSERT_TRUE(catalogue.AttachDb(db));
  EXPECT_EQ(catalogue.GetMessage("a.b", "c", "-"), "first");
  EXPECT_EQ(catalogue.GetMessage("a", "b.c", "-"), "second");
  EXPECT_EQ(TKaMessage::CacheSize(), 2u);
  EXPECT_TRUE(TKaMessage::IsCached("a", "b.c"));
  EXPECT_FALSE(TKaMessage::IsCached("a.b.c", ""));
}

TEST_F(KalibmessagesTest, QuotesInSectionOrNameCannotBreakTheStatements) {
  const std::string name = "x' OR '1'='1";
  const std::string section = "It's";
  SmartPtr<TKaDb> db = MakeDb({{"Common", "001", "Okay"}, {section, name, "exact"}});
  ASSERT_TRUE(catalogue.AttachDb(db));

  // Read as text, the quoted name matches no Common row instead of turning the condition into one
  // that every row meets.
  EXPECT_EQ(catalogue.GetMessage("Common", name, "none"), "none");  // does not match every row
  EXPECT_EQ(catalogue.GetMessage(section, name, "none"), "exact");
  EXPECT_TRUE(TKaMessage::IsCached(section, name));

  catalogue.SetUpdateDefaults(true);
  // An uncached key in update mode returns its default; this one was cached by the lookup above
  // and returns exact.
  EXPECT_EQ(catalogue.GetMessage(section, name, "cached"), "exact");  // the cache still answers first
  EXPECT_EQ(catalogue.GetMessage("Other", name, "new"), "new");
  EXPECT_EQ(catalogue.GetMessage("Common", "y'); DELETE FROM TMESSAGE; --", "v"), "v");
  // The two original rows plus the two stored in update mode; the name that reads like a delete
  // was stored as plain text.
  EXPECT_EQ(db->ExecuteSimpleQueryEx("SELECT COUNT(*) FROM TMESSAGE"), "4");
  EXPECT_EQ(db->ExecuteSimpleQueryEx("SELECT C_VALUE FROM TMESSAGE WHERE C_SECTION='Common' AND C_NAME='001'"), "Okay");
  EXPECT_EQ(db->ExecuteSimpleQueryEx("SELECT C_VALUE FROM TMESSAGE WHERE C_NAME='" + KaquoteSql(name) +
                                     "' AND C_SECTION='Other'"),
            "new");
}

// AttachDb and AttachDbOverride refuse a null pointer, a database never opened, and an open
// database without TMESSAGE.
TEST_F(KalibmessagesTest, AttachNeedsAnOpenDatabaseWithTheTable) {
  SmartPtr<TKaDb> current = MakeDb({{"A", "B", "from current"}});
  ASSERT_TRUE(catalogue.AttachDb(current));
  Watch(current, log);
  EXPECT_EQ(catalogue.GetMessage("A", "B", "d"), "from current");

  SmartPtr<TKaDb> closed(new TKaDb);
  SmartPtr<TKaDb> bare(new TKaDb);
  bare->OpenEx(":memory:");
  for (const auto& refused : {SmartPtr<TKaDb>(), closed, bare}) {
    EXPECT_FALSE(catalogue.AttachDb(refused));
    EXPECT_FALSE(catalogue.AttachDbOverride(refused));
  }
  // Refusals leave the catalogue and its cache as they were.
  EXPECT_EQ(TKaMessage::CacheSize(), 1u);
  // Answered from the cache kept from before the refusals: no statement runs.
  log.clear();
  EXPECT_EQ(catalogue.GetMessage("A", "B", "d"), "from current");
  EXPECT_TRUE(log.empty());
}

TEST_F(KalibmessagesTest, ReleasingTheLastOwnerClosesTheDatabase) {
  {
    // The catalogue keeps its own owner of the database, so leaving this scope does not destroy
    // it; ReleaseDb drops the last owner and the destructor trace appears.
    SmartPtr<TKaDb> db = MakeDb();
    ASSERT_TRUE(catalogue.AttachDb(db));
  }
  EXPECT_TRUE(traces.empty());  // the catalogue still holds it
  catalogue.ReleaseDb();
  EXPECT_EQ(traces, Texts{"TKaDb Information : Destructor"});

  SmartPtr<TKaDb> kept = MakeDb();
  // The test still owns kept, so releasing the override closes nothing.
  ASSERT_TRUE(catalogue.AttachDbOverride(kept));
  traces.clear();
  catalogue.ReleaseDbOverride();
  EXPECT_TRUE(traces.empty());
  EXPECT_TRUE(kept->IsOpen());
}

TEST_F(KalibmessagesTest, OpenDbCreatesTheTableOnceInAFile) {
  // A random number in the directory name keeps separate runs apart.
  const fs::path dir = fs::temp_directory_path() / ("kalibmessages-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::string file = (dir / "messages.db").string();
  {
    SmartPtr<TKaDb> db = TKaMessage::OpenDbEx(file);
    // The table's stored CREATE statement equals TableDefinition.
    EXPECT_EQ(db->ExecuteSimpleQueryEx("SELECT sql FROM sqlite_master WHERE name='TMESSAGE'"),
              TKaMessage::TableDefinition);
    ASSERT_TRUE(catalogue.AttachDb(db));
    catalogue.SetUpdateDefaults(true);
    // Update mode writes Annuler under Common 002 to the file.
    KacommonMessage(2, "Annuler");
    catalogue.ReleaseDb();
  }
  // Opening the file again keeps the existing table and its row.
  SmartPtr<TKaDb> again = TKaMessage::OpenDbEx(file);  // the table is there already
  ASSERT_TRUE(catalogue.AttachDb(again));
  catalogue.SetUpdateDefaults(false);
  // A normal lookup returns the stored Annuler, not the default Cancel.
  EXPECT_EQ(KacommonMessage(2, "Cancel"), "Annuler");
  catalogue.ReleaseDb();
  // Both owners are dropped so the file is closed before its directory is removed.
  again = SmartPtr<TKaDb>();
  fs::remove_all(dir);
}

}  // namespace
