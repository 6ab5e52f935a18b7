// q g → μ⁻ μ⁺ q, gluon-emitter variant (emitter suffix __E1).
// The plain shape's propagator entries and Z-function groups renumbered; on
// the X side the two diagonal entries on the incoming quark are gone and six
// entries are added, so that every X triple on the gluon vector holds both
// table choices.  Column 0 holds one gluon term, column 1 its quark-leg term
// and one gluon term, in every non-empty row.
// Particle 0 the incoming quark, 1 the gluon, 4 the outgoing quark;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 0, column 1 quark leg 4.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::quark_gluon {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 92;
    static constexpr int P0 = 19, P1 = 34;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 4, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        zboson_member(10, ZF(3, 0, 4, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        zboson_member(14, ZS(1, 4, 0, 0)),
        photon_member(15, 14),
        boson_sum    (16, 14, 15),
        xentry       (17, XS(1, 8, 0, D)),
        xentry       (18, XF(1, 8, 0, C)),
        propagator   (19, quark, 5),
        zboson_member(21, ZS(0, 1, 0, 0)),
        photon_member(22, 21),
        boson_sum    (23, 21, 22),
        xentry       (24, XS(4, 8, 1, D)),
        zboson_member(26, ZF(2, 1, 0, 0)),
        photon_member(27, 26),
        boson_sum    (28, 26, 27),
        xentry       (29, XS(4, 8, 4, D)),
        zboson_member(31, ZF(2, 4, 0, 0)),
        photon_member(32, 31),
        boson_sum    (33, 31, 32),
        propagator   (34, quark, 7),
        xentry       (35, XF(1, 8, 0, D)),
        xentry       (36, XS(1, 8, 0, C)),
        zboson_member(38, ZF(3, 0, 1, 0)),
        photon_member(39, 38),
        boson_sum    (40, 38, 39),
        zboson_member(42, ZS(1, 0, 1, 0)),
        photon_member(43, 42),
        boson_sum    (44, 42, 43),
        zboson_member(46, ZS(4, 0, 1, 0)),
        photon_member(47, 46),
        boson_sum    (48, 46, 47),
        // X-function entries on polarisation vector 9: those of 17, 18, 24,
        // 29, 35 and 36 in that order.
        xentry       (50, XS(1, 9, 0, D)),
        xentry       (51, XF(1, 9, 0, C)),
        xentry       (52, XS(4, 9, 1, D)),
        xentry       (53, XS(4, 9, 4, D)),
        xentry       (54, XF(1, 9, 0, D)),
        xentry       (55, XS(1, 9, 0, C)),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(56, ZS(0, 4, 0, 1)),
        photon_member(57, 56),
        boson_sum    (58, 56, 57),
        zboson_member(59, ZF(2, 0, 4, 1)),
        photon_member(60, 59),
        boson_sum    (61, 59, 60),
        zboson_member(62, ZS(1, 4, 0, 1)),
        photon_member(63, 62),
        boson_sum    (64, 62, 63),
        zboson_member(65, ZS(0, 1, 0, 1)),
        photon_member(66, 65),
        boson_sum    (67, 65, 66),
        zboson_member(68, ZF(3, 1, 0, 1)),
        photon_member(69, 68),
        boson_sum    (70, 68, 69),
        zboson_member(71, ZF(3, 4, 0, 1)),
        photon_member(72, 71),
        boson_sum    (73, 71, 72),
        zboson_member(74, ZF(2, 0, 1, 1)),
        photon_member(75, 74),
        boson_sum    (76, 74, 75),
        zboson_member(77, ZS(1, 0, 1, 1)),
        photon_member(78, 77),
        boson_sum    (79, 77, 78),
        zboson_member(80, ZS(4, 0, 1, 1)),
        photon_member(81, 80),
        boson_sum    (82, 80, 81),
        // The straight pairs on the gluon and the outgoing quark, both lepton labels.
        zboson_member(84, ZS(4, 1, 1, 0)),
        photon_member(85, 84),
        boson_sum    (86, 84, 85),
        xentry       (87, XS(4, 8, 1, C)),
        xentry       (88, XS(4, 9, 1, C)),
        zboson_member(89, ZS(4, 1, 1, 1)),
        photon_member(90, 89),
        boson_sum    (91, 89, 90),
    });

    // column c = P_c × (signed row terms); a term t(b, x) is boson sum T[b] × X entry T[x].
    // Column 0: the gluon term, −.  Column 1: the quark-leg term, −, then the
    // gluon term, +.  The X entry of column 0 takes table D when h4 = 0 and C
    // when h4 = 1, and is a flip form exactly when h0 ≠ h4.
    static constexpr auto rows = helicity_rows({
        row( 0, col(-t(16, 17)),  col(-t( 7, 29), +t(23, 24))),
        row( 1, col(-t(16, 35)),  col(-t(12, 29), +t(40, 24))),
        row( 2, col(-t(16, 50)),  col(-t( 7, 53), +t(23, 52))),
        row( 3, col(-t(16, 54)),  col(-t(12, 53), +t(40, 52))),
        row(12, col(-t(64, 17)),  col(-t(58, 29), +t(67, 24))),
        row(13, col(-t(64, 35)),  col(-t(61, 29), +t(76, 24))),
        row(14, col(-t(64, 50)),  col(-t(58, 53), +t(67, 52))),
        row(15, col(-t(64, 54)),  col(-t(61, 53), +t(76, 52))),
        row(16, col(-t(86, 18)),  col(-t(33, 29), +t(28, 87))),
        row(17, col(-t(86, 36)),  col(-t(48, 29), +t(44, 87))),
        row(18, col(-t(86, 51)),  col(-t(33, 53), +t(28, 88))),
        row(19, col(-t(86, 55)),  col(-t(48, 53), +t(44, 88))),
        row(28, col(-t(91, 18)),  col(-t(73, 29), +t(70, 87))),
        row(29, col(-t(91, 36)),  col(-t(82, 29), +t(79, 87))),
        row(30, col(-t(91, 51)),  col(-t(73, 53), +t(70, 88))),
        row(31, col(-t(91, 55)),  col(-t(82, 53), +t(79, 88))),
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::quark_gluon
