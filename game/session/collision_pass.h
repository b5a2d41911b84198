#pragma once
// The collision pass of a frame: every actor of the list, in list order,
// against every physics object, in list order, that it overlaps. Both walks
// follow the list's pass rules: an object appended during the pass is
// visited, one put in front is not, one removed is skipped. The cost grows
// with the objects and their contacts, not with their pairs: a contact may
// move the actor and its partner, and every later test sees where they are.
class TObjectList;

void CollisionPass(TObjectList& list);
