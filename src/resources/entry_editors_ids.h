// Resource IDs of the entry data pages; their controls carry the IDs the
// pages bind by number.
#pragma once

#define IDD_BLOCK_DATA 137
#define IDD_CHARA_PAGE1 140
