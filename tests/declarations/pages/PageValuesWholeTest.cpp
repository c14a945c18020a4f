#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/TestSupport.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageFlow.h"
#include "platform/pages/PageJson.h"

// Every page of every family, each value holding the widest text it can get, prints it whole.

using namespace Qt::StringLiterals;

// Each layer's pages live in its static library; Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitEveryLayersPages() {
    Q_INIT_RESOURCE(SheetPages);
    Q_INIT_RESOURCE(SummaryPages);
    Q_INIT_RESOURCE(KapaPages);
    Q_INIT_RESOURCE(DeclarationPages);
    Q_INIT_RESOURCE(MapPages);
}

namespace {

// A page, or a band of a flowing list, as the program reads it.
struct NamedPage {
    QString where;
    PageDef def;
};

// Every page file the layers build into their resources.
QStringList PageFiles() {
    InitEveryLayersPages();
    QStringList out;
    QDirIterator files(u":/pages"_s, {u"*.json"_s}, QDir::Files);
    while (files.hasNext())
        out << files.next();
    return out;
}

QList<NamedPage> EveryPage() {
    QList<NamedPage> out;
    for (const QString& path : PageFiles()) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QString error;
        if (!QJsonDocument::fromJson(file.readAll()).object().contains("details"_L1)) {
            const std::optional<PageDef> def = LoadPage(path, &error);
            EXPECT_TRUE(def) << error.toStdString();
            if (def)
                out << NamedPage{path, *def};
            continue;
        }
        const std::optional<FlowDef> flow = LoadFlow(path, &error);
        EXPECT_TRUE(flow) << error.toStdString();
        if (!flow)
            continue;
        QList<FlowBand> bands = flow->details;
        for (const std::optional<FlowBand>& band : {flow->pageHeader, flow->summary}) {
            if (band)
                bands << *band;
        }
        for (const FlowBand& band : bands)
            out << NamedPage{path + u" "_s + band.name, band.content};
    }
    return out;
}

// Every page file of the sources: what the layers build into their resources.
int PageFilesInSources() {
    int count = 0;
    QDirIterator files(test::SourceDir() + u"/src"_s, {u"*.json"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        ++count;
    }
    return count;
}

const QString kLargestAmount = u"999.999.999.999,99"_s; // 15 significant digits

// 40 of the widest letter; a box too narrow for them even one pixel high (a mark's, a
// serial's) gets 4.
QString WidestText(const LabelDef& label) {
    const QString forty(40, u'W');
    TextStyle smallest = label.style;
    smallest.pointSize = 72.0 / 96.0;
    const bool roomy =
        QFontMetricsF(PageFont(smallest)).horizontalAdvance(forty) <= label.rect.width();
    return roomy ? forty : QString(4, u'W');
}

// The caption's text where the painter sets it, cut at its box as the painter cuts it.
QRectF CaptionExtent(const DrawnText& caption) {
    const int flags =
        int(caption.style.align) | Qt::AlignTop | (caption.style.wrap ? Qt::TextWordWrap : 0);
    return QFontMetricsF(PageFont(caption.style))
        .boundingRect(caption.rect, flags, caption.text)
        .intersected(caption.rect);
}

// A fixed box holds its value; a self-sizing label's value stays on the paper and clear of
// every caption.
void ExpectValuesWhole(const PageDef& def, const DrawnPage& page) {
    for (const DrawnText& drawn : page.labels) {
        SCOPED_TRACE(drawn.name.toStdString());
        const LabelDef* label = def.Label(drawn.name);
        ASSERT_NE(label, nullptr);
        if (!label->autoSize) {
            test::ExpectValueWhole(drawn, label->rect);
            continue;
        }
        test::ExpectValueWhole(drawn, QRectF(QPointF(0, 0), PaperSize(def.paper)));
        for (const DrawnText& caption : page.captions) {
            EXPECT_FALSE(test::ValueInk(drawn).intersects(CaptionExtent(caption)))
                << drawn.text.toStdString() << " runs over " << caption.text.toStdString();
        }
    }
}

} // namespace

TEST(PageValues, TheWidestTextAndTheLargestAmountPrintWholeOnEveryPage) {
    ASSERT_EQ(PageFiles().size(), PageFilesInSources()) << "a layer's pages were not found";
    for (const NamedPage& page : EveryPage()) {
        SCOPED_TRACE(page.where.toStdString());
        PageFill widest;
        PageFill amounts;
        for (const LabelDef& label : page.def.labels) {
            widest.SetText(label.name, WidestText(label));
            amounts.SetText(label.name, kLargestAmount);
        }
        for (const PageFill& fill : {widest, amounts}) {
            const DrawnPage drawn = LayoutPage(page.def, fill);
            EXPECT_TRUE(drawn.faults.isEmpty());
            ExpectValuesWhole(page.def, drawn);
        }
    }
}
