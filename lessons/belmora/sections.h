// Belmora's sections 2 to 5: proofs with reasons, two pupils' proofs and the
// chapter problems.  The main menu (belmora.h) enters them.
#pragma once

#include <initializer_list>

#include "lessons/common/menus.h"

namespace lessons {

using fw::Str;

// The title boxes of sections 4 and 5.
inline constexpr const char* kChapterATitle = "P119 章の問題A";
inline constexpr const char* kChapterBTitle = "P123 章の問題B";

// The midpoint figure: O the midpoint of AB and CD.  The second figure
// stands 10 slots further on with C and D exchanged.
namespace midpoint_points {
constexpr float kO = 0, kA = 1, kB = 2, kC = 3, kD = 4;
constexpr float kSecond = 10;
constexpr float kO2 = 10, kA2 = 11, kB2 = 12, kD2 = 13, kC2 = 14;
}  // namespace midpoint_points

class BelmoraSections : public LessonBase {
public:
    using LessonBase::LessonBase;

    // --- lesson globals of sections 2 to 5 ---------------------------------
    // (The text cursor XI0, XI1, XI2, YI1, the chosen item SENTAKU, R1 and
    // the flag NASI, with which the midpoint figures leave out their key
    // wait, are the framework's.)
    float JJ = 0;   // loop counter of the midpoint points
    float HHQ = 0;  // direction of the second bisector

protected:
    // --- the sections (section_menus.cpp) ----------------------------------
    static const Section GROUNDS_SECTION;
    static const Section ELEMENTARY_PROBLEMS_SECTION;
    static const Section CHAPTER_PROBLEMS_A_SECTION;
    static const Section CHAPTER_PROBLEMS_B_SECTION;

    // --- section 2: proofs with reasons ------------------------------------
    void GROUNDS_Q1();
    void GROUNDS_PROOF_BOXES();
    void DRAW_BOWTIE_FIGURE();
    void MIDPOINT_FIGURE_LESSON();
    void SET_MIDPOINT_POINTS();
    void DRAW_MIDPOINT_FIGURE();
    void DRAW_MIDPOINT_CD();
    void DRAW_MIDPOINT_SECOND_FIGURE();
    void draw_midpoint_ab(float base);
    void draw_midpoint_cd(float base, const Str& third, const Str& fourth);
    void pupil_heading(const Str& whose);
    void STUDENT_A_PROOF();
    void STUDENT_B_PROOF();

    // --- section 3: elementary problems ------------------------------------
    void ELEMENTARY_PROBLEM_1();
    void DRAW_TRIANGLE_PAIR_FIGURE();
    void ELEMENTARY_PROBLEM_2();
    void DRAW_COMMON_SIDE_FIGURE();

    // --- section 4: chapter problems A -------------------------------------
    void CHAPTER_A_PROBLEMS_1_2();
    void DRAW_CROSSED_TRIANGLES_FIGURE();
    void CHAPTER_A_PROBLEM_3();
    void DRAW_ZIGZAG_PARALLELS_FIGURE();
    void DRAW_DART_PARALLELS_FIGURE();
    void CHAPTER_A_PROBLEM_4();
    void DRAW_SHARED_ANGLE_TRIANGLES_FIGURE();

    // --- section 5: chapter problems B -------------------------------------
    void PENTAGON_AND_BISECTOR_ANGLES();
    void DRAW_PENTAGON_PARALLELS_FIGURE();
    void DRAW_BISECTOR_PARALLELS_FIGURE();
    void FOLDED_RECTANGLE_ANGLES();
    void DRAW_DIAGONAL_FOLD_FIGURE();
    void DRAW_EF_FOLD_FIGURE();
    void SECTOR_AREA_DIFFERENCE();
    void DRAW_SECTOR_POLYGON_FIGURE();

    // --- helpers shared by the items (sections_common.cpp) -----------------
    using Item = void (BelmoraSections::*)();
    // Figure (1) with its answer line on the left; after a key figure (2) with
    // its line on the right half.
    void two_figure_answers(Item first, const Str& sum1, const Str& answer1, Item second, const Str& sum2,
                            const Str& answer2);
    // The full clear, the title box and the problem-number box 30 to its right.
    void worked_header(const Str& title, float title_colour, float border, float fill, const Str& number);
};

}  // namespace lessons
