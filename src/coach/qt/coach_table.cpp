#include "coach/qt/coach_table.h"

#include "platform/base_folders.h"

namespace quintabble {

CoachTable::CoachTable(std::filesystem::path file, QObject* parent) : QObject(parent), m_loader(std::move(file)) {
    // Told on the loader's thread; shown on this one. The loader's thread has ended before this
    // object goes (the loader is destroyed first), so the call never outlives its target.
    m_loader.onChange = [this] { QMetaObject::invokeMethod(this, &CoachTable::changed, Qt::QueuedConnection); };
}

CoachTable::~CoachTable() = default;

std::filesystem::path CoachTable::defaultFile() {
    return userBaseFolder(BaseFolder::Cache) / "Quintabble" / coach::kTableFileName;
}

void CoachTable::request() { m_loader.start(); }

} // namespace quintabble
