// q q̄ → μ⁻ μ⁺ g, gluon-emitter variant (emitter suffix __E4).
// The plain shape's entries renumbered, with six X entries added so that every
// X triple on the gluon vector holds both table choices; every column of a
// non-empty row holds its quark-leg term and one gluon term.
// Particle 0 the incoming quark, 1 its antiquark, 4 the outgoing gluon;
// boson momentum 6, quark propagator momenta 5 (column 0) and 7 (column 1).
// Column 0 has quark leg 1, column 1 quark leg 0.
#pragma once

#include "framework/shape.h"

namespace WEXMIR::shapes::quark_antiquark {
using namespace WEXMIR::shape;

struct GluonEmitter {
    static constexpr int size = 92;
    static constexpr int P0 = 22, P1 = 34;

    static constexpr auto terms = entries({
        zboson_member( 3, ZS(0, 4, 0, 0)),
        propagator   ( 4, zboson, 6),
        photon_member( 5, 3),
        propagator   ( 6, photon, 6),
        boson_sum    ( 7, 3, 5),
        xentry       ( 8, XS(1, 8, 4, D)),  // added
        zboson_member(10, ZF(2, 4, 0, 0)),
        photon_member(11, 10),
        boson_sum    (12, 10, 11),
        zboson_member(14, ZS(0, 1, 0, 0)),
        photon_member(15, 14),
        boson_sum    (16, 14, 15),
        xentry       (17, XS(1, 8, 1, D)),
        zboson_member(19, ZF(2, 1, 0, 0)),
        photon_member(20, 19),
        boson_sum    (21, 19, 20),
        propagator   (22, quark, 5),
        xentry       (23, XS(0, 8, 0, D)),
        zboson_member(25, ZF(3, 0, 1, 0)),
        photon_member(26, 25),
        boson_sum    (27, 25, 26),
        zboson_member(29, ZS(4, 1, 0, 0)),
        photon_member(30, 29),
        boson_sum    (31, 29, 30),
        xentry       (32, XS(4, 8, 0, D)),
        xentry       (33, XF(4, 8, 0, C)),  // added
        propagator   (34, quark, 7),
        zboson_member(36, ZF(3, 0, 4, 0)),
        photon_member(37, 36),
        boson_sum    (38, 36, 37),
        zboson_member(40, ZS(4, 0, 1, 0)),
        photon_member(41, 40),
        boson_sum    (42, 40, 41),
        zboson_member(44, ZS(1, 0, 1, 0)),
        photon_member(45, 44),
        boson_sum    (46, 44, 45),
        xentry       (47, XF(4, 8, 0, D)),
        xentry       (48, XS(4, 8, 0, C)),  // added
        xentry       (49, XS(1, 8, 4, C)),
        zboson_member(51, ZS(1, 4, 1, 0)),
        photon_member(52, 51),
        boson_sum    (53, 51, 52),
        // The lepton-label-1 partners of the pairs above, in the same order.
        zboson_member(54, ZS(0, 4, 0, 1)),
        photon_member(55, 54),
        boson_sum    (56, 54, 55),
        zboson_member(57, ZF(3, 4, 0, 1)),
        photon_member(58, 57),
        boson_sum    (59, 57, 58),
        zboson_member(60, ZS(0, 1, 0, 1)),
        photon_member(61, 60),
        boson_sum    (62, 60, 61),
        zboson_member(63, ZF(3, 1, 0, 1)),
        photon_member(64, 63),
        boson_sum    (65, 63, 64),
        zboson_member(66, ZF(2, 0, 1, 1)),
        photon_member(67, 66),
        boson_sum    (68, 66, 67),
        zboson_member(69, ZS(4, 1, 0, 1)),
        photon_member(70, 69),
        boson_sum    (71, 69, 70),
        zboson_member(72, ZF(2, 0, 4, 1)),
        photon_member(73, 72),
        boson_sum    (74, 72, 73),
        zboson_member(75, ZS(4, 0, 1, 1)),
        photon_member(76, 75),
        boson_sum    (77, 75, 76),
        zboson_member(78, ZS(1, 0, 1, 1)),
        photon_member(79, 78),
        boson_sum    (80, 78, 79),
        zboson_member(81, ZS(1, 4, 1, 1)),
        photon_member(82, 81),
        boson_sum    (83, 81, 82),
        // X-function entries on polarisation vector 9, in the order of their
        // vector-8 counterparts 8, 17, 23, 32, 33, 47, 48, 49.
        xentry       (84, XS(1, 9, 4, D)),
        xentry       (85, XS(1, 9, 1, D)),
        xentry       (86, XS(0, 9, 0, D)),
        xentry       (87, XS(4, 9, 0, D)),  // added
        xentry       (88, XF(4, 9, 0, C)),
        xentry       (89, XF(4, 9, 0, D)),  // added
        xentry       (90, XS(4, 9, 0, C)),
        xentry       (91, XS(1, 9, 4, C)),  // added
    });

    // column c = P_c × (quark-leg term, gluon term); a term t(b, x) is boson
    // sum T[b] × X entry T[x].  Column 0 carries the quark-leg term with + and
    // the gluon term with −; column 1 the other way round.
    static constexpr auto rows = helicity_rows({
        row( 0, col(+t(16, 17), -t( 7,  8)),  col(-t(16, 23), +t(31, 32))),
        row( 1, col(+t(27, 17), -t(38,  8)),  col(-t(27, 23), +t(31, 47))),
        row( 2, col(+t(21, 17), -t(12, 49)),  col(-t(21, 23), +t(53, 33))),
        row( 3, col(+t(46, 17), -t(42, 49)),  col(-t(46, 23), +t(53, 48))),
        row(12, col(+t(62, 17), -t(56,  8)),  col(-t(62, 23), +t(71, 32))),
        row(13, col(+t(68, 17), -t(74,  8)),  col(-t(68, 23), +t(71, 47))),
        row(14, col(+t(65, 17), -t(59, 49)),  col(-t(65, 23), +t(83, 33))),
        row(15, col(+t(80, 17), -t(77, 49)),  col(-t(80, 23), +t(83, 48))),
        row(16, col(+t(16, 85), -t( 7, 84)),  col(-t(16, 86), +t(31, 87))),
        row(17, col(+t(27, 85), -t(38, 84)),  col(-t(27, 86), +t(31, 89))),
        row(18, col(+t(21, 85), -t(12, 91)),  col(-t(21, 86), +t(53, 88))),
        row(19, col(+t(46, 85), -t(42, 91)),  col(-t(46, 86), +t(53, 90))),
        row(28, col(+t(62, 85), -t(56, 84)),  col(-t(62, 86), +t(71, 87))),
        row(29, col(+t(68, 85), -t(74, 84)),  col(-t(68, 86), +t(71, 89))),
        row(30, col(+t(65, 85), -t(59, 91)),  col(-t(65, 86), +t(83, 88))),
        row(31, col(+t(80, 85), -t(77, 91)),  col(-t(80, 86), +t(83, 90))),
    });
};

static_assert(well_formed<GluonEmitter>());

}  // namespace WEXMIR::shapes::quark_antiquark
