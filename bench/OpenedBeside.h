#pragma once

#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

#include "Floor.h"
#include "Replica.h"
#include "Shown.h"

// A saved record opened: its window made, loaded, shown and painted (open gives it loaded, not
// yet shown). The floor, as in the other windows' benchmarks: a copy of the loaded window
// (Replica.h) with its line boxes empty, filled with the same texts by name and shown.
template <typename Open> void OpenedBesideCopy(benchmark::State& state, Open open) {
    Replica loaded;
    QStringList programTexts;
    {
        const std::unique_ptr<QWidget> window = open();
        if (!ShowOnScreen(window.get()))
            return state.SkipWithError("the window was never shown");
        loaded = Replica::Of(window.get());
        programTexts = loaded.Texts();
    }
    const Replica blank = loaded.WithoutLineTexts();
    const QList<std::pair<QString, QString>> texts = loaded.LineTexts();
    const auto floor = [&]() -> std::unique_ptr<QWidget> {
        std::unique_ptr<QWidget> window = blank.Build();
        QHash<QString, QLineEdit*> boxes;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            boxes.insert(box->objectName(), box);
        for (const auto& [name, text] : texts)
            boxes.value(name)->setText(text);
        return ShowOnScreen(window.get()) ? std::move(window) : nullptr;
    };
    {
        const std::unique_ptr<QWidget> window = floor();
        if (!window || Replica::Of(window.get()).Texts() != programTexts)
            return state.SkipWithError("the floor's window shows other texts");
    }
    Alternate(
        state, [&] { return ShowOnScreen(open().get()); }, [&] { return floor() != nullptr; });
    state.counters["widgets"] = loaded.Count();
    state.counters["boxes"] = double(texts.size());
}
