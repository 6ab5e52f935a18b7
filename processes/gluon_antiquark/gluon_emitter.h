// g q̄ → μ⁻ μ⁺ q̄, gluon-emitter variant: the classes whose emitter suffix names
// the gluon (particle 0).  The boson side, the propagator calls, quark legs and
// signs are those of the plain shape; the table is renumbered and holds six
// more X entries, so that every X triple on the gluon vector comes in all four
// table choices.  Every column of every non-empty row is written.
// Column 0 has quark leg 4 (P0 = T19, momentum 5), column 1 quark leg 1
// (P1 = T31, momentum 7); boson momentum 6.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::gluon_antiquark {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 95;
    static constexpr int P0 = 19, P1 = 31;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 1, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(0, 8, 4, D)),
        zboson_member(10, ZF(3, 0, 1, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        xentry       (13, XF(0, 8, 4, C)),
        zboson_member(15, ZS(4, 1, 0, 0)),
        photon_member(16, 15),
        boson_sum    (17, 15, 16),
        xentry       (18, XS(4, 8, 4, D)),
        propagator   (19, quark, 5),
        zboson_member(21, ZS(4, 0, 0, 0)),
        photon_member(22, 21),
        boson_sum    (23, 21, 22),
        xentry       (24, XS(1, 8, 0, D)),   // added
        zboson_member(26, ZF(2, 0, 4, 0)),
        photon_member(27, 26),
        boson_sum    (28, 26, 27),
        xentry       (29, XF(1, 8, 0, D)),   // added
        propagator   (31, quark, 7),
        xentry       (32, XS(0, 9, 4, D)),   // added
        xentry       (33, XF(0, 9, 4, C)),
        xentry       (34, XS(4, 9, 4, D)),
        xentry       (35, XS(1, 9, 0, D)),
        xentry       (36, XF(1, 9, 0, D)),
        zboson_member(38, ZF(2, 1, 0, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZS(1, 0, 1, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        zboson_member(46, ZS(1, 4, 1, 0)),
        photon_member(47, 46),
        boson_sum    (48, 46, 47),
        xentry       (49, XF(1, 8, 0, C)),
        xentry       (50, XS(1, 8, 0, C)),
        xentry       (51, XF(1, 9, 0, C)),   // added
        xentry       (52, XS(1, 9, 0, C)),   // added
        // The lepton-label-1 partners of the first eight pairs, in the same order.
        zboson_member(53, ZS(0, 1, 0, 1)),
        photon_member(54, 53),
        boson_sum    (55, 53, 54),
        zboson_member(56, ZF(2, 0, 1, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZS(4, 1, 0, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZS(4, 0, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZF(3, 0, 4, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZF(3, 1, 0, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        zboson_member(71, ZS(1, 0, 1, 1)),
        photon_member(72, 71),
        boson_sum    (73, 71, 72),
        zboson_member(74, ZS(1, 4, 1, 1)),
        photon_member(75, 74),
        boson_sum    (76, 74, 75),
        xentry       (77, XF(0, 8, 4, D)),
        xentry       (78, XS(0, 8, 4, C)),   // added
        // The last two lepton-label-0 pairs, each followed by its partner.
        zboson_member(80, ZF(3, 4, 0, 0)),
        photon_member(81, 80),
        boson_sum    (82, 80, 81),
        zboson_member(84, ZS(0, 4, 1, 0)),
        photon_member(85, 84),
        boson_sum    (86, 84, 85),
        xentry       (87, XF(0, 9, 4, D)),
        xentry       (88, XS(0, 9, 4, C)),
        zboson_member(89, ZF(2, 4, 0, 1)),
        photon_member(90, 89),
        boson_sum    (91, 89, 90),
        zboson_member(92, ZS(0, 4, 1, 1)),
        photon_member(93, 92),
        boson_sum    (94, 92, 93),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: quark-leg terms (diagonal X entries T18, T34) negative, gluon terms positive.
    // Column 1: gluon terms only, all negative.
    // Each plain term appears once: where moving a gluon term over from the
    // row with the other gluon label would repeat a term the row already
    // holds (column 0 of rows 2, 3, 14, 15, 16, 17, 28, 29), it is not added again.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t(17, 18), +t( 7,  8)),  col(-t(23, 24))),
        row( 1, col(-t(17, 34), +t( 7, 32)),  col(-t(23, 35))),
        row( 2, col(+t(40,  8), +t(44, 13)),  col(-t(23, 49), -t(28, 50))),
        row( 3, col(+t(40, 32), +t(44, 33)),  col(-t(23, 51), -t(28, 52))),
        row(12, col(-t(61, 18), +t(55,  8)),  col(-t(64, 24))),
        row(13, col(-t(61, 34), +t(55, 32)),  col(-t(64, 35))),
        row(14, col(+t(70,  8), +t(73, 13)),  col(-t(64, 49), -t(67, 50))),
        row(15, col(+t(70, 32), +t(73, 33)),  col(-t(64, 51), -t(67, 52))),
        row(16, col(+t( 7, 77), +t(12, 78)),  col(-t(82, 24), -t(86, 29))),
        row(17, col(+t( 7, 87), +t(12, 88)),  col(-t(82, 35), -t(86, 36))),
        row(18, col(-t(48, 18), +t(44, 78)),  col(-t(86, 50))),
        row(19, col(-t(48, 34), +t(44, 88)),  col(-t(86, 52))),
        row(28, col(+t(55, 77), +t(58, 78)),  col(-t(91, 24), -t(94, 29))),
        row(29, col(+t(55, 87), +t(58, 88)),  col(-t(91, 35), -t(94, 36))),
        row(30, col(-t(76, 18), +t(73, 78)),  col(-t(94, 50))),
        row(31, col(-t(76, 34), +t(73, 88)),  col(-t(94, 52))),
        // only the 16 non-empty rows are listed
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::gluon_antiquark
