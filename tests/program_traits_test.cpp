// The description each program gives the framework: its title and the
// variants of the routines that differ between the programs.  The variants
// follow the description alone; the title chooses nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "lessons/belmora/belmora.h"
#include "lessons/cadrisk/cadrisk.h"
#include "lessons/esquell/esquell.h"
#include "lessons/frandle/frandle.h"
#include "lessons/registry.h"
#include "platform/headless/headless_platform.h"
#include "text_probe.h"

namespace {

// The three routines with variants, each on the case that shows its
// variant: a script l, an angle mark whose first ray points right a hair
// below the level, and a dotted arc of 90 degrees.  The display list, with
// NAKA as the arc leaves it.
std::vector<std::string> variant_screen(const fw::ProgramTraits& program) {
    text_testing::Bench b(program);
    fw::Framework& f = b.fw;
    f.X = 100, f.Y = 100, f.AA_S = fw::Str("l");
    f.SHOW_TEXT();
    f.ZX0 = 100, f.ZY0 = 300, f.ZX1 = 300, f.ZY1 = 300.0001f, f.ZX2 = 100, f.ZY2 = 200;
    f.ITI = 0, f.HONSU = 1, f.NAGASA = 50;
    f.DRAW_ANGLE_MARK();
    f.ZX0 = 400, f.ZY0 = 300, f.ZX1 = 600, f.ZY1 = 300;
    f.TAKASA = 20, f.HOUKOU = 1, f.HABA = 5, f.NAKA = 90;
    f.DRAW_DOTTED_ARC();
    std::vector<std::string> lines;
    for (const auto& op : b.platform.take_ops()) lines.push_back(op.display_line());
    lines.push_back("NAKA " + pf::format_number(f.NAKA));
    return lines;
}

TEST(ProgramTraits, EachProgramGivesItsTitleAndVariants) {
    struct Case {
        const char* name;
        fw::ProgramTraits expected;
    };
    const Case cases[] = {
        {"belmora", {"Belmora", false, false, true}},
        {"cadrisk", {"Cadrisk", true, false, false}},
        {"esquell", {"Esquell", false, true, true}},
        {"frandle", {"Frandle", false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::HeadlessPlatform platform;
        auto program = lessons::make_program(c.name, platform);
        ASSERT_NE(program, nullptr);
        const fw::ProgramTraits& t = program->traits();
        EXPECT_EQ(std::string(t.title), c.expected.title);
        EXPECT_EQ(t.large_script_l, c.expected.large_script_l);
        EXPECT_EQ(t.folds_arc_limits, c.expected.folds_arc_limits);
        EXPECT_EQ(t.partial_arcs, c.expected.partial_arcs);
    }
}

TEST(ProgramTraits, EachVariantChangesTheScreen) {
    // Each pair differs in one variant only.
    const auto frandle = variant_screen(lessons::Frandle::kTraits);
    EXPECT_NE(variant_screen(lessons::Cadrisk::kTraits), frandle);
    EXPECT_NE(variant_screen(lessons::Belmora::kTraits), frandle);
    EXPECT_NE(variant_screen(lessons::Esquell::kTraits), variant_screen(lessons::Belmora::kTraits));
}

TEST(ProgramTraits, TheTitleAloneChangesNothing) {
    for (const fw::ProgramTraits& program : {lessons::Belmora::kTraits, lessons::Cadrisk::kTraits,
                                             lessons::Esquell::kTraits, lessons::Frandle::kTraits}) {
        SCOPED_TRACE(program.title);
        const auto own = variant_screen(program);
        // The same variants under new and misspelt titles and the other programs' titles.
        for (const char* title : {"Probe", "cadrisk", "Esquel", "Belmora ", "Frandle", "Cadrisk", "Esquell"}) {
            SCOPED_TRACE(title);
            fw::ProgramTraits renamed = program;
            renamed.title = title;
            EXPECT_EQ(variant_screen(renamed), own);
        }
    }
}

}  // namespace
