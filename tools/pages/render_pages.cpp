// Renders page files into one PDF, for looking the pages over (pdftoppm turns it into PNG):
//   render_pages out.pdf page.json[=fill.json] ...
// A page without a fill prints every label's name in it, so each box shows what lands there;
// a fill file gives texts and marks: {"texts": {"ql101": "1.250"}, "marks": {"m": [5, 2]}}.

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

PageFill FillOf(const PageDef& def, const QString& fillPath) {
    PageFill fill;
    if (fillPath.isEmpty()) {
        for (const LabelDef& label : def.labels)
            fill.SetText(label.name, label.name);
        return fill;
    }
    QFile file(fillPath);
    if (!file.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "cannot read %s\n", qPrintable(fillPath));
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject texts = o["texts"_L1].toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        fill.SetText(it.key(), it.value().toString());
    const QJsonObject marks = o["marks"_L1].toObject();
    for (auto it = marks.begin(); it != marks.end(); ++it)
        fill.SetMark(it.key(), it.value().toArray()[0].toInt(), it.value().toArray()[1].toInt());
    return fill;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_pages out.pdf page.json[=fill.json] ...\n");
        return 2;
    }
    PdfDocument pdf(args[1]);
    QString error;
    for (const QString& arg : args.mid(2)) {
        const QString pagePath = arg.section(u'=', 0, 0);
        const std::optional<PageDef> def = LoadPage(pagePath, &error);
        if (!def) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        PageJob job;
        job.pages << LayoutPage(*def, FillOf(*def, arg.section(u'=', 1)));
        for (const QString& fault : job.pages.first().faults)
            std::fprintf(stderr, "%s: %s\n", qPrintable(pagePath), qPrintable(fault));
        if (!pdf.Send(job, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    if (!pdf.Finish(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
