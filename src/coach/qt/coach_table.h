#pragma once
// The coach's strategy table for the program's screens: read from the user's cache folder, or
// built again there when the file is missing or damaged, on a thread of its own and only once a
// hint or a review first asks for it. `changed()` comes on the screens' thread whenever the
// table arrives or a build moves on, so a screen can show how far it is.

#include "coach/table_loader.h"

#include <QObject>

#include <filesystem>

namespace quintabble {

class CoachTable final : public QObject {
    Q_OBJECT
public:
    explicit CoachTable(std::filesystem::path file, QObject* parent = nullptr);
    // Stops a build under way and waits for its thread.
    ~CoachTable() override;

    // The table's file in the user's cache folder: "Quintabble/strategy.table".
    static std::filesystem::path defaultFile();

    // Starts reading or building the table, the first time only.
    void request();
    // The table once it is there; null until then.
    const coach::StrategyTable* table() const { return m_loader.table(); }
    // The share of a build done, 0 to 1.
    double progress() const { return m_loader.progress(); }
    // The program is closing: a build under way gives up.
    void stop() { m_loader.stop(); }

signals:
    void changed();

private:
    coach::TableLoader m_loader;
};

} // namespace quintabble
