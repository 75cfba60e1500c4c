--------------------------------------------------------------------------------
[B0400001-BAL] 01 Banksia Books Pty Ltd                                PAGE 0001
--------------------------------------------------------------------------------
ASSETS                                                                          
  Cash at Bank                            10,868                                
  Stock on Hand                              400                                
                                       ---------                                
Total Assets                                        11,268                      
LIABILITIES                                                                     
  GST Collected                               80                                
                                       ---------                                
Total Liabilities                                       80                      
                                                 ---------                      
NET ASSETS                                                    11,188            
EQUITY                                                                          
  Owner's Capital                         10,000                                
  Current Year Profit                      1,188                                
                                       ---------                                
TOTAL EQUITY                                                  11,188            
