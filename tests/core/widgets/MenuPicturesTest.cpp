/*
 * Checks that every image button of the main window gets three different pictures, normal, hover
 * and pressed, each of exactly the size its place needs, and that three single pictures load at
 * their sizes. Pictures are asked for by name through MenuPicture and compared as QImage, so equal
 * pixels count as the same picture.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/MenuPictures.h"

namespace {

// A button's picture name and the size every one of its three pictures must have.
struct Button {
    const char* name;
    QSize size;
};

// Every image button of the main window, with the size its place there needs.
const Button Buttons[] = {
    {"acts", {71, 48}},           {"overview", {71, 48}},  {"valuesheets", {61, 48}},
    {"buildingsheets", {61, 48}}, {"landsheet", {61, 48}}, {"tax", {61, 48}},
    {"closeact", {88, 48}},       {"save", {71, 48}},      {"saveas", {88, 48}},
    {"print", {61, 48}},          {"preview", {88, 48}},   {"summary", {61, 48}},
    {"value", {61, 48}},          {"closeform", {88, 48}}, {"parties", {88, 48}},
    {"help", {88, 48}},           {"messages", {32, 32}},  {"settings", {32, 32}},
    {"newversion", {32, 32}},     {"exit", {32, 32}},
};

TEST(MenuPictures, EveryButtonHasThreeDistinctPicturesOfItsSize) {
    for (const Button& b : Buttons) {
        SCOPED_TRACE(b.name);
        QList<QImage> states;
        for (PictureState s : {PictureState::Normal, PictureState::Hover, PictureState::Pressed}) {
            const QPixmap picture = MenuPicture(QString::fromLatin1(b.name), s);
            EXPECT_EQ(picture.size(), b.size);
            states << picture.toImage();
        }
        // All three pairs are compared, so two states drawn alike fail even when the third
        // differs.
        EXPECT_NE(states[0], states[1]);
        EXPECT_NE(states[0], states[2]);
        EXPECT_NE(states[1], states[2]);
    }
}

TEST(MenuPictures, SinglePicturesLoad) {
    EXPECT_EQ(MenuPicture(QStringLiteral("logo")).size(), QSize(48, 48));
    EXPECT_EQ(MenuPicture(QStringLiteral("indicator")).size(), QSize(15, 15));
    EXPECT_EQ(MenuPicture(QStringLiteral("modified")).size(), QSize(16, 16));
}

} // namespace
