#include <QLineEdit>

#include "declarations/fma/FmaFixture.h"
#include "declarations/scales/DeclAmountRules.h"
#include "platform/record/Real48.h"

// An amount the transfer's 6-byte real keeps comes back from it to the cent as its box shows it,
// however close together the reals lie there: so the amount a box had needs no exception from
// the rule that refuses an amount its real does not give back.

namespace {

class FmaLoadedAmounts : public FmaFixture {};

TEST_F(FmaLoadedAmounts, EveryAmountARealKeepsIsShownSoThatItComesBackToTheCent) {
    // Around each power of two where the reals' step passes half a cent and a cent, the step's
    // odd multiple that a cent's rounding shows farthest from it.
    const double reals[] = {
        4294967296.0 + 1.0 / 128, 4294967296.0 + 5.0 / 128,
        8589934592.0 + 1.0 / 64,  8589934592.0 + 5.0 / 64,
        17179869184.0 + 1.0 / 32, 34359738368.0 + 3.0 / 16,
        -8589934592.0 - 1.0 / 64, 0.005,
    };
    for (const double real : reals) {
        SCOPED_TRACE(real);
        const int code =
            AddFma(u"ΠΟΣΑ"_s, [real](RecordImage& image) { image.Set(Real48Field{8089}, real); });
        TfiFMA* form = Reopen(code);
        ASSERT_TRUE(form);
        const qsizetype told = prompts.texts().size();
        const auto* box = Box<QLineEdit>(form, u"edDilAxia3"_s);
        Set(form, u"edEtos"_s, u"2025"_s);
        EXPECT_EQ(Save(form), code);
        EXPECT_EQ(prompts.texts().mid(told), QStringList()) << box->text().toStdString();
        // The amount the box shows, as the real keeps it.
        EXPECT_EQ(Core().CurFma.image.Get(Real48Field{8089}),
                  AsReal48(DeclAmountRules::ReadAmount(box->text()).value_or(-1)))
            << box->text().toStdString();
    }
}

} // namespace
