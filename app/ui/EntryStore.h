#pragma once
#include <functional>
#include <string_view>

namespace fg {

class App;

// Stores one entry all or nothing. `rows` writes the diary rows (and an own food) inside one
// transaction; `editList`, when given, changes the period's recent list, and the foods box is
// saved. When any write fails the transaction is rolled back and the list is put back as it was:
// false means nothing of the entry was kept, and the caller tells the user (tellEntryNotSaved).
bool storeEntry(App& app, std::string_view period, const std::function<bool()>& rows,
                const std::function<void()>& editList = {});

// The alert that an entry was not saved (nothing was counted), or the profile was not.
void tellEntryNotSaved(App& app);
void tellProfileNotSaved(App& app);

}  // namespace fg
