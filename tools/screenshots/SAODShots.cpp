#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>

#include "Shots.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/state/RefDataState.h"

namespace shots {

// The particular Σ.Α.Ο. dialog laid out for the cases whose layouts differ, opened as the block
// dialog will open it.
void SAODShots(Camera& camera) {
    ShotOffice office;
    const struct {
        qint32 dimos;
        const char* code;
        const char* file;
    } cases[] = {
        {16, "D1", "saod-16-d1.png"},       {48, "D1", "saod-48-d1.png"},
        {48, "D2", "saod-48-d2.png"},       {48, "D3", "saod-48-d3.png"},
        {48, "D4", "saod-48-d4.png"},       {48, "D5", "saod-48-d5.png"},
        {10116, "D6", "saod-10116-d6.png"}, {61, "D1", "saod-61-d1.png"},
        {283, "D2", "saod-283-d2.png"},     {303, "D1", "saod-303-d1.png"},
        {667, "D3", "saod-667-d3.png"},     {145, "D2", "saod-145-d2.png"},
        {229, "D1", "saod-229-d1.png"},     {57, "D1", "saod-57-d1.png"},
        {1364, "D1", "saod-1364-d1.png"},   {1364, "D2", "saod-1364-d2.png"},
        {851, "D2", "saod-851-d2.png"},
    };
    for (const auto& c : cases) {
        ResetRefData();
        // 1364 words its public-use line by the code the zone engine chose.
        RefData().ZoneWork.Image.Set(LocationLayout::ResSAO, QString::fromLatin1(c.code));
        TfiSAOD dialog;
        dialog.DimosCode = c.dimos;
        dialog.SAOCode = QString::fromLatin1(c.code);
        if (!dialog.IsEidikoSAOCase()) {
            std::fprintf(stderr, "no particular SAO case for %d %s\n", c.dimos, c.code);
            continue;
        }
        camera.Shoot(&dialog, c.file);
    }
    ResetRefData();
}

} // namespace shots
