/*
 * Stores a diary entry in the database and the recent list in its box as one unit, undoing both if
 * either fails, and offers the alerts that tell the person so.
 */
#include "app/ui/EntryStore.h"

#include <cstdio>

#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/store/Sqlite.h"

namespace fg {

bool storeEntry(App& app, std::string_view period, const std::function<bool()>& rows,
                const std::function<void()>& editList) {
    if (!app.db) return false;
    SqliteDatabase& sql = app.db->sql;
    if (!sql.exec("BEGIN IMMEDIATE")) return false;
    // rows() runs inside this transaction, so it must not begin or commit one of its own.
    bool ok = rows();
    // Without an edit or a list for the period, the rows are committed alone.
    nlohmann::json* list = editList ? recentList(app.foodBox, period) : nullptr;
    const nlohmann::json before = list ? *list : nlohmann::json();
    if (ok && list) {
        editList();
        ok = app.foodBox.save();
    }
    // The box is saved before the rows are committed: a failed commit can still put it back.
    ok = ok && sql.exec("COMMIT");
    if (ok) return true;
    (void)sql.exec("ROLLBACK");
    // The box is written again only if the edit changed the list.
    if (list && *list != before) {
        *list = before;
        if (!app.foodBox.save()) std::fprintf(stderr, "forkgauge: the recent list could not be put back\n");
    }
    std::fprintf(stderr, "forkgauge: an entry could not be stored\n");
    return false;
}

namespace {
void tell(App& app, const char* key) {
    app.services.alerts->show({app.tr("Not saved"), app.tr(key), {"OK"}}, [](std::optional<size_t>) {});
}
}  // namespace

void tellEntryNotSaved(App& app) {
    tell(app, "Entry not saved");
}
void tellProfileNotSaved(App& app) {
    tell(app, "Profile not saved");
}

}  // namespace fg
